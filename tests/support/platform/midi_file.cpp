#include "tests/support/platform/midi_file.h"

#include <cstdint>

#include "tests/support/platform/temp_dir.h"

namespace {

// 120 beats a minute: at 96 ticks a beat, 192 ticks a second.
const std::string Tempo = {0x00, '\xFF', 0x51, 0x03, 0x07, '\xA1', 0x20};
const std::string EndOfTrack = {'\xFF', 0x2F, 0x00};  // after its delta time

}  // namespace

void WriteMidiFile(const std::string& Path, const std::string& Track) {
  std::string Bytes = "MThd";
  Bytes += {0, 0, 0, 6, 0, 0, 0, 1, 0, 96};  // one track, 96 ticks a beat
  Bytes += "MTrk";
  const auto Length = static_cast<uint32_t>(Track.size());
  for (int Shift = 24; Shift >= 0; Shift -= 8) Bytes += static_cast<char>(Length >> Shift & 0xFF);
  Bytes += Track;
  WriteFileBytes(Path, Bytes);
}

void WriteShortTune(const std::string& Path) {
  std::string Track = Tempo;
  Track += {0x00, '\xC0', 115};  // woodblock
  for (char Note : {60, 64, 67}) {
    // Note on, and off again 10 ticks (about 50 ms) later.
    Track += {0x00, '\x90', Note, 0x64, 10, '\x80', Note, 0x40};
  }
  Track += {'\x81', 0x22};  // 162 ticks on, at tick 192
  Track += EndOfTrack;
  WriteMidiFile(Path, Track);
}

void WriteHeldNoteTune(const std::string& Path) {
  std::string Track = Tempo;
  Track += {0x00, '\xC0', 19};  // church organ
  for (char Note : {48, 60, 64, 67}) Track += {0x00, '\x90', Note, 0x64};
  Track += {96, '\x80', 48, 0x40};  // all off at tick 96, with the end of the track
  for (char Note : {60, 64, 67}) Track += {0x00, '\x80', Note, 0x40};
  Track += '\0' + EndOfTrack;
  WriteMidiFile(Path, Track);
}
