#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The theme tune as written in assets/tune/: patterns of notes, and tracks that
// play them one after another. See assets/tune/README.md for the format.

constexpr int TicksPerQuarter = 480;

// A sounding note, in ticks from the start of the tune.
struct TuneNote {
  int64_t Start = 0;
  int64_t Length = 0;
  int Key = 0;  // MIDI key number, 60 is middle C
  int Velocity = 0;
};

struct TuneTrack {
  std::string Name;
  int Channel = 0;  // 0 to 15; 9 is General MIDI's percussion
  int Program = 0;  // 0 to 127
  int Volume = 100;
  int Pan = 64;
  std::vector<TuneNote> Notes;
};

struct Tune {
  int Tempo = 120;  // quarter notes a minute
  int BeatsPerBar = 4;
  int BeatUnit = 4;    // the note value of a beat: 4 is a quarter note
  int64_t Length = 0;  // ticks; every track lasts exactly this long
  std::vector<TuneTrack> Tracks;
};

// Throws std::runtime_error naming the file and line of anything it cannot read.
Tune ReadTune(const std::filesystem::path& File);
