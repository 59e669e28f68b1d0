/*
 * Converts float samples to unsigned bytes and hands them to the WriteWaveFile overload that takes
 * bytes.
 */
#include "tools/datagen/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

uint8_t Unsigned8(float Sample) {
  // Silence is 128, 1 becomes 255 and -1 becomes 1; the clamp keeps louder samples from wrapping
  // round in the byte.
  const long Value = std::lround(128.0 + 127.0 * std::clamp(Sample, -1.0f, 1.0f));
  return static_cast<uint8_t>(Value);
}

}  // namespace

void WriteWaveFile(const std::string& Path, const std::vector<float>& Samples) {
  std::vector<uint8_t> Bytes;
  Bytes.reserve(Samples.size());
  for (float Sample : Samples) Bytes.push_back(Unsigned8(Sample));
  WriteWaveFile(Path, Bytes);
}
