#pragma once

#include <filesystem>
#include <vector>

// A sound effect as written in assets/sounds/<name>.sound: layers that sound
// together, each an oscillator or noise with its own pitch, envelope and filter.
// See assets/sounds/README.md for the format.

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// A value at a time, in seconds from the start of its layer.
struct TimePoint {
  double Time = 0;
  double Value = 0;
};

struct SoundLayer {
  Waveform Wave = Waveform::Sine;
  double Start = 0;  // seconds from the start of the sound
  // Gain: 1 takes a plain wave to full scale; noise through a narrow filter
  // needs more.
  double Level = 0;
  // Hz; glides by equal ratios between points and holds after the last.
  std::vector<TimePoint> Pitch;
  double VibratoRate = 0;   // Hz
  double VibratoDepth = 0;  // semitones either way
  // 0 to 1, straight lines between points; starts and ends at 0, so the layer
  // never clicks, and lasts until its last point.
  std::vector<TimePoint> Envelope;
  double Decay = 0;  // seconds for the envelope to fall to 1/e; 0 for none
  FilterKind Filter = FilterKind::None;
  std::vector<TimePoint> Cutoff;  // Hz, glides like the pitch
  double Resonance = 0.707;       // the filter's Q
};

struct SoundDescription {
  std::vector<SoundLayer> Layers;
};

// Throws std::runtime_error naming the file and line of anything it cannot read.
SoundDescription ReadSoundDescription(const std::filesystem::path& File);

// Seconds from the start of the sound to the end of its last layer.
double SoundLength(const SoundDescription& Sound);
