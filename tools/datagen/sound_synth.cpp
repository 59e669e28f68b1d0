/*
 * Builds a sound's samples one layer at a time. For each sample a layer makes an oscillator or
 * noise value, passes it through the filter if it has one, scales it by level, envelope and decay,
 * and adds it to a buffer shared by all layers. Phase, filter history and noise state belong to a
 * single layer's pass, so layers meet only in the sum. The point lists a layer uses must not be
 * empty and must be in time order.
 */
#include "tools/datagen/sound_synth.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/datagen/wave_file.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Straight lines between the points; the last value holds after the last point.
double LineAt(const std::vector<TimePoint>& Points, double Time) {
  // The first point later than Time closes the segment, so two points at one time make a step.
  // From (0, 0) to (0.1, 1), a Time of 0.05 gives 0.5.
  for (std::size_t I = 1; I < Points.size(); ++I) {
    if (Time < Points[I].Time) {
      const TimePoint& A = Points[I - 1];
      const TimePoint& B = Points[I];
      return A.Value + (B.Value - A.Value) * (Time - A.Time) / (B.Time - A.Time);
    }
  }
  return Points.back().Value;
}

// Equal ratios in equal times between the points, as the ear hears a glide.
double GlideAt(const std::vector<TimePoint>& Points, double Time) {
  for (std::size_t I = 1; I < Points.size(); ++I) {
    if (Time < Points[I].Time) {
      const TimePoint& A = Points[I - 1];
      const TimePoint& B = Points[I];
      // Halfway from 200 to 800 Hz this gives 400, where a straight line would give 500. The
      // values must be above 0, as they are divided and raised to a power.
      return A.Value * std::pow(B.Value / A.Value, (Time - A.Time) / (B.Time - A.Time));
    }
  }
  return Points.back().Value;
}

// Rounds off the jump of a square or saw wave over one sample either side, so
// that high notes do not fold back as whistles at this low sample rate.
double JumpCorrection(double Phase, double Step) {
  // Phase 0 gives -1, which lifts the saw's -1 to 0, the middle of its jump; the correction fades
  // to nothing one Step away on either side.
  if (Phase < Step) {
    const double T = Phase / Step;
    return T + T - T * T - 1;
  }
  if (Phase > 1 - Step) {
    const double T = (Phase - 1) / Step;
    return T * T + T + T + 1;
  }
  return 0;
}

double Oscillator(Waveform Wave, double Phase, double Step) {
  switch (Wave) {
    case Waveform::Sine:
      return std::sin(2 * Pi * Phase);
    case Waveform::Triangle:
      // The shift by 0.75 makes the triangle start at 0, as the sine does: phase 0 gives 1 - 4 *
      // 0.25.
      return 1 - 4 * std::abs(std::fmod(Phase + 0.75, 1.0) - 0.5);
    case Waveform::Square:
      // The square jumps up at phase 0 and down at 0.5, so the second correction is taken half a
      // cycle on and with the opposite sign.
      return (Phase < 0.5 ? 1.0 : -1.0) + JumpCorrection(Phase, Step) -
             JumpCorrection(std::fmod(Phase + 0.5, 1.0), Step);
    case Waveform::Saw:
      return 2 * Phase - 1 - JumpCorrection(Phase, Step);
    case Waveform::Noise:
      break;
  }
  return 0;
}

// White noise, -1 to 1 (xorshift32).
class WhiteNoise {
 public:
  // Xorshift can never leave a state of 0, so the lowest bit is set.
  explicit WhiteNoise(uint32_t Seed) : State(Seed | 1) {}
  double Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return State / 2147483647.5 - 1;
  }

 private:
  uint32_t State;
};

// The two-pole low-pass, high-pass and band-pass filters of the audio EQ
// cookbook, with the cutoff free to move from sample to sample.
class Biquad {
 public:
  double Step(FilterKind Kind, double Cutoff, double Q, double In) {
    // The coefficients are worked out anew for each sample, while the history carries over, so a
    // moving cutoff does not restart the filter.
    const double W = 2 * Pi * Cutoff / WaveRate;
    const double Cos = std::cos(W);
    const double Alpha = std::sin(W) / (2 * Q);
    double B0 = 0, B1 = 0, B2 = 0;
    switch (Kind) {
      case FilterKind::LowPass:
        B0 = B2 = (1 - Cos) / 2;
        B1 = 1 - Cos;
        break;
      case FilterKind::HighPass:
        B0 = B2 = (1 + Cos) / 2;
        B1 = -(1 + Cos);
        break;
      case FilterKind::BandPass:
        B0 = Alpha;
        B2 = -Alpha;
        break;
      case FilterKind::None:
        return In;
    }
    const double A0 = 1 + Alpha, A1 = -2 * Cos, A2 = 1 - Alpha;
    // Dividing by A0 scales the result: for a steady input the low-pass sums B0 + B1 + B2 and A0 +
    // A1 + A2 are both 2 * (1 - Cos), a gain of 1.
    const double Out = (B0 * In + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2) / A0;
    X2 = X1;
    X1 = In;
    Y2 = Y1;
    Y1 = Out;
    return Out;
  }

 private:
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

void AddLayer(const SoundLayer& Layer, uint32_t Seed, std::vector<float>& Samples) {
  const auto First = static_cast<std::size_t>(std::lround(Layer.Start * WaveRate));
  const auto Count = static_cast<std::size_t>(std::ceil(Layer.Envelope.back().Time * WaveRate));
  WhiteNoise Noise(Seed);
  Biquad Filter;
  double Phase = 0;
  // Rounding can carry a layer past the buffer: a start of 10.6 samples and a length of 5.2 end at
  // 11 + 6 = 17, while the whole sound rounds 15.8 up to 16.
  for (std::size_t N = 0; N < Count && First + N < Samples.size(); ++N) {
    const double Time = static_cast<double>(N) / WaveRate;
    double Source = 0;
    if (Layer.Wave == Waveform::Noise) {
      Source = Noise.Next();
    } else {
      // Twelve semitones make an octave, so Wobble is in octaves and exp2 turns it into a pitch
      // ratio.
      const double Wobble = Layer.VibratoDepth * std::sin(2 * Pi * Layer.VibratoRate * Time) / 12;
      const double Step = GlideAt(Layer.Pitch, Time) * std::exp2(Wobble) / WaveRate;
      Source = Oscillator(Layer.Wave, Phase, Step);
      // Adding up steps keeps the wave unbroken while the pitch moves; Time times the current
      // pitch would jump. The phase stays below 1, as JumpCorrection needs.
      Phase = std::fmod(Phase + Step, 1.0);
    }
    if (Layer.Filter != FilterKind::None) {
      Source = Filter.Step(Layer.Filter, GlideAt(Layer.Cutoff, Time), Layer.Resonance, Source);
    }
    double Amplitude = Layer.Level * LineAt(Layer.Envelope, Time);
    if (Layer.Decay > 0) Amplitude *= std::exp(-Time / Layer.Decay);
    Samples[First + N] += static_cast<float>(Source * Amplitude);
  }
}

}  // namespace

std::vector<float> SynthesiseSound(const SoundDescription& Sound) {
  std::vector<float> Samples(static_cast<std::size_t>(std::ceil(SoundLength(Sound) * WaveRate)));
  uint32_t Seed = 0x2545F491;
  for (const SoundLayer& Layer : Sound.Layers) {
    AddLayer(Layer, Seed, Samples);
    // The seed moves on after every layer, noise or not, so a noise layer's samples depend on its
    // place in the list and not on the waveforms before it.
    Seed = Seed * 1664525 + 1013904223;
  }
  return Samples;
}
