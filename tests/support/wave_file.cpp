/*
 * Builds a mono 8-bit wave file with a square tone in memory, then writes it in one piece. The
 * append helpers put the low byte first on any machine, as RIFF requires.
 */
#include "tests/support/wave_file.h"

#include <cstdint>

#include "tests/support/temp_dir.h"

namespace {

void Append32(std::string& Bytes, uint32_t Value) {
  for (int Shift = 0; Shift < 32; Shift += 8) Bytes += static_cast<char>(Value >> Shift & 0xFF);
}

void Append16(std::string& Bytes, uint16_t Value) {
  Bytes += static_cast<char>(Value & 0xFF);
  Bytes += static_cast<char>(Value >> 8);
}

}  // namespace

void WriteWaveFile(const std::string& Path, int Seconds) {
  constexpr uint32_t Rate = 22050;
  const uint32_t Samples = Rate * static_cast<uint32_t>(Seconds);
  std::string Bytes = "RIFF";
  // 36 counts the header bytes after this field: one second gives 36 + 22050 = 22086.
  Append32(Bytes, 36 + Samples);
  Bytes += "WAVEfmt ";
  Append32(Bytes, 16);
  Append16(Bytes, 1);  // PCM
  Append16(Bytes, 1);  // mono
  Append32(Bytes, Rate);
  Append32(Bytes, Rate);  // bytes a second
  Append16(Bytes, 1);     // bytes a sample frame
  Append16(Bytes, 8);     // bits a sample
  Bytes += "data";
  Append32(Bytes, Samples);
  // The level flips every 50 samples around the middle, 0x80, so a full wave takes 100 samples,
  // about 220 Hz.
  for (uint32_t i = 0; i < Samples; ++i) Bytes += static_cast<char>(i / 50 % 2 ? 0xA0 : 0x60);
  WriteFileBytes(Path, Bytes);
}
