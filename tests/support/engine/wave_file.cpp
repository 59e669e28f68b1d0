#include "tests/support/engine/wave_file.h"

#include <cstdint>
#include <vector>

#include "tools/wave_writer/wave_writer.h"

void WriteWaveFile(const std::string& Path, int Seconds) {
  std::vector<uint8_t> Samples(static_cast<std::size_t>(WaveRate) *
                               static_cast<std::size_t>(Seconds));
  for (std::size_t i = 0; i < Samples.size(); ++i) Samples[i] = i / 50 % 2 ? 0xA0 : 0x60;
  WriteWaveFile(Path, Samples);
}
