/*
 * Builds the tone in memory and hands it to the wave writer.
 */
#include "tests/support/engine/wave_file.h"

#include "tools/wave_writer/wave_writer.h"

std::vector<uint8_t> SquareTone(std::size_t Samples) {
  std::vector<uint8_t> Tone(Samples);
  // Samples 0 to 49 are 0x60, 50 to 99 are 0xA0.
  for (std::size_t i = 0; i < Tone.size(); ++i) Tone[i] = i / 50 % 2 ? 0xA0 : 0x60;
  return Tone;
}

void WriteWaveFile(const std::string& Path, int Seconds) {
  WriteWaveFile(Path,
                SquareTone(static_cast<std::size_t>(WaveRate) * static_cast<std::size_t>(Seconds)));
}
