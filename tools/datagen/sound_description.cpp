/*
 * Turns the words of a sound source into a SoundDescription and throws through Fail on input it
 * refuses. Read takes the lines in order: a "layer" line opens a layer, and Set checks the values
 * of the lines after it and stores them in that newest layer. Check then judges the finished layer
 * as a whole, once the next "layer" line or the end of the source shows that nothing more will be
 * added. SoundLength relies on the envelopes that Check lets through.
 */
#include "tools/datagen/sound_description.h"

#include <algorithm>
#include <string>

#include "tools/datagen/source_lines.h"
#include "tools/datagen/wave_file.h"

namespace {

constexpr double Nyquist = WaveRate / 2.0;

class DescriptionReader : SourceReader {
 public:
  explicit DescriptionReader(const std::filesystem::path& Source) : SourceReader(Source) {}

  SoundDescription Read() {
    SoundDescription Sound;
    int LayerLine = 0;
    for (const SourceLine& Line : ReadSourceLines(File)) {
      Number = Line.Number;
      const std::vector<std::string>& Words = Line.Words;
      if (Words[0] == "layer") {
        Expect(Words, 0);
        // Settings may come in any order, so a layer can be judged only when the next one opens;
        // the last is checked after the loop.
        if (!Sound.Layers.empty()) Check(Sound.Layers.back(), LayerLine);
        Sound.Layers.emplace_back();
        LayerLine = Number;
        continue;
      }
      if (Sound.Layers.empty()) Fail("\"" + Words[0] + "\" before the first layer");
      Set(Sound.Layers.back(), Words);
    }
    if (Sound.Layers.empty()) {
      Number = 1;
      Fail("no layer");
    }
    Check(Sound.Layers.back(), LayerLine);
    return Sound;
  }

 private:
  double Number01(const std::string& Word) const {
    const double Value = ParseNumber(File, Number, Word);
    if (Value < 0 || Value > 1) Fail("not between 0 and 1: " + Word);
    return Value;
  }

  double Positive(const std::string& Word) const {
    const double Value = ParseNumber(File, Number, Word);
    if (Value <= 0) Fail("not above 0: " + Word);
    return Value;
  }

  double Frequency(const std::string& Word) const {
    const double Value = Positive(Word);
    // A wave at or above half the sample rate cannot be represented in the samples, so the limit
    // itself is refused too.
    if (Value >= Nyquist) Fail("too high for the sample rate: " + Word);
    return Value;
  }

  // "time:value" words, the first at time 0, the times rising.
  template <typename ValueOf>
  std::vector<TimePoint> Points(const std::vector<std::string>& Words, ValueOf Value) const {
    // Value parses and limits the part after the colon, so one routine serves pitch and cutoff
    // through Frequency and the envelope through Number01.
    if (Words.size() < 2) Fail("\"" + Words[0] + "\" needs at least one time:value point");
    std::vector<TimePoint> Result;
    for (std::size_t I = 1; I < Words.size(); ++I) {
      const std::size_t Colon = Words[I].find(':');
      if (Colon == std::string::npos) Fail("not a time:value point: " + Words[I]);
      const TimePoint Point{ParseNumber(File, Number, Words[I].substr(0, Colon)),
                            Value(Words[I].substr(Colon + 1))};
      // The first time must be exactly 0 and each later one strictly greater, so no two neighbours
      // share a time: 0:0 0.1:1 0.1:0 fails at its third point.
      if (Result.empty() ? Point.Time != 0 : Point.Time <= Result.back().Time) {
        Fail("the points' times must start at 0 and rise: " + Words[I]);
      }
      Result.push_back(Point);
    }
    return Result;
  }

  // A setting given twice in a layer replaces its earlier value, point lists included. Rules that
  // join several settings are left to Check.
  void Set(SoundLayer& Layer, const std::vector<std::string>& Words) const {
    const std::string& Key = Words[0];
    if (Key == "wave") {
      Expect(Words, 1);
      const std::string& Name = Words[1];
      if (Name == "sine") {
        Layer.Wave = Waveform::Sine;
      } else if (Name == "triangle") {
        Layer.Wave = Waveform::Triangle;
      } else if (Name == "square") {
        Layer.Wave = Waveform::Square;
      } else if (Name == "saw") {
        Layer.Wave = Waveform::Saw;
      } else if (Name == "noise") {
        Layer.Wave = Waveform::Noise;
      } else {
        Fail("unknown wave: " + Name);
      }
    } else if (Key == "start") {
      Expect(Words, 1);
      Layer.Start = ParseNumber(File, Number, Words[1]);
      if (Layer.Start < 0) Fail("a layer cannot start before the sound: " + Words[1]);
    } else if (Key == "level") {
      Expect(Words, 1);
      Layer.Level = Positive(Words[1]);
    } else if (Key == "pitch") {
      Layer.Pitch = Points(Words, [this](const std::string& W) { return Frequency(W); });
    } else if (Key == "vibrato") {
      Expect(Words, 2);
      Layer.VibratoRate = Positive(Words[1]);
      Layer.VibratoDepth = Positive(Words[2]);
    } else if (Key == "envelope") {
      Layer.Envelope = Points(Words, [this](const std::string& W) { return Number01(W); });
    } else if (Key == "decay") {
      Expect(Words, 1);
      Layer.Decay = Positive(Words[1]);
    } else if (Key == "filter") {
      Expect(Words, 1);
      const std::string& Name = Words[1];
      if (Name == "lowpass") {
        Layer.Filter = FilterKind::LowPass;
      } else if (Name == "highpass") {
        Layer.Filter = FilterKind::HighPass;
      } else if (Name == "bandpass") {
        Layer.Filter = FilterKind::BandPass;
      } else {
        Fail("unknown filter: " + Name);
      }
    } else if (Key == "cutoff") {
      Layer.Cutoff = Points(Words, [this](const std::string& W) { return Frequency(W); });
    } else if (Key == "resonance") {
      Expect(Words, 1);
      Layer.Resonance = Positive(Words[1]);
    } else {
      Fail("unknown setting: " + Key);
    }
  }

  // What a layer needs as a whole, reported at the line that opened it.
  void Check(const SoundLayer& Layer, int LayerLine) {
    Number = LayerLine;
    // Set refuses a level of 0, so 0 here means that no level was given.
    if (Layer.Level == 0) Fail("the layer has no level");
    // Two points with rising times give the layer a length above 0. For example, 0:0 0.01:1 0.3:0
    // passes and lasts 0.3 seconds.
    if (Layer.Envelope.size() < 2 || Layer.Envelope.front().Value != 0 ||
        Layer.Envelope.back().Value != 0) {
      Fail("the layer's envelope must rise from 0 and fall back to 0");
    }
    // Noise must have no pitch and every other wave must have one; the test fails when the two
    // answers differ. A layer without a "wave" line counts as a sine and so needs a pitch.
    if ((Layer.Wave == Waveform::Noise) != Layer.Pitch.empty()) {
      Fail(Layer.Wave == Waveform::Noise ? "noise has no pitch" : "the layer has no pitch");
    }
    if ((Layer.Filter == FilterKind::None) != Layer.Cutoff.empty()) {
      Fail("a filter and its cutoff go together");
    }
  }
};

}  // namespace

SoundDescription ReadSoundDescription(const std::filesystem::path& File) {
  return DescriptionReader(File).Read();
}

double SoundLength(const SoundDescription& Sound) {
  double Length = 0;
  for (const SoundLayer& Layer : Sound.Layers) {
    // Calling back() needs an envelope that is not empty, which Check ensures for descriptions
    // that were read. A layer starting at 0.2 with an envelope ending at 0.5 ends at 0.7, and
    // outlasts one that starts at 0 and ends at 0.6.
    Length = std::max(Length, Layer.Start + Layer.Envelope.back().Time);
  }
  return Length;
}
