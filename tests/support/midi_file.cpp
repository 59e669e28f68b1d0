#include "tests/support/midi_file.h"

#include <cstdint>

#include "tests/support/temp_dir.h"

void WriteShortTune(const std::string& Path) {
  std::string Track = {
      0x00, '\xFF', 0x51, 0x03, 0x07, '\xA1', 0x20,  // 120 beats a minute
      0x00, '\xC0', 115,                             // woodblock
  };
  for (char Note : {60, 64, 67}) {
    // Note on, and off again 10 ticks (about 50 ms) later.
    Track += {0x00, '\x90', Note, 0x64, 10, '\x80', Note, 0x40};
  }
  Track += {0x00, '\xFF', 0x2F, 0x00};  // end of track

  std::string Bytes = "MThd";
  Bytes += {0, 0, 0, 6, 0, 0, 0, 1, 0, 96};  // one track, 96 ticks a beat
  Bytes += "MTrk";
  const auto Length = static_cast<uint32_t>(Track.size());
  for (int Shift = 24; Shift >= 0; Shift -= 8) Bytes += static_cast<char>(Length >> Shift & 0xFF);
  Bytes += Track;
  WriteFileBytes(Path, Bytes);
}
