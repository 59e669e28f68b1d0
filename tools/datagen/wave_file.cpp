#include "tools/datagen/wave_file.h"

#include <algorithm>
#include <cmath>

#include "tools/bank_writer/bank_writer.h"

namespace {

void PutText(std::vector<uint8_t>& Bytes, const char (&Text)[5]) {
  for (int I = 0; I < 4; ++I) Bytes.push_back(static_cast<uint8_t>(Text[I]));
}

void PutInt(std::vector<uint8_t>& Bytes, uint32_t Value, int Size) {
  for (int Byte = 0; Byte < Size; ++Byte) Bytes.push_back(static_cast<uint8_t>(Value >> 8 * Byte));
}

uint8_t Unsigned8(float Sample) {
  const long Value = std::lround(128.0 + 127.0 * std::clamp(Sample, -1.0f, 1.0f));
  return static_cast<uint8_t>(Value);
}

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<float>& Samples) {
  const auto DataSize = static_cast<uint32_t>(Samples.size());
  // A chunk of odd length is followed by one pad byte.
  const uint32_t Pad = DataSize % 2;
  std::vector<uint8_t> Bytes;
  PutText(Bytes, "RIFF");
  PutInt(Bytes, 4 + 8 + 16 + 8 + DataSize + Pad, 4);
  PutText(Bytes, "WAVE");
  PutText(Bytes, "fmt ");
  PutInt(Bytes, 16, 4);
  PutInt(Bytes, 1, 2);  // PCM
  PutInt(Bytes, 1, 2);  // mono
  PutInt(Bytes, WaveRate, 4);
  PutInt(Bytes, WaveRate, 4);  // bytes a second
  PutInt(Bytes, 1, 2);         // bytes a sample frame
  PutInt(Bytes, 8, 2);         // bits a sample
  PutText(Bytes, "data");
  PutInt(Bytes, DataSize, 4);
  for (float Sample : Samples) Bytes.push_back(Unsigned8(Sample));
  if (Pad) Bytes.push_back(128);
  return Bytes;
}

void WriteWaveFile(const std::string& Path, const std::vector<float>& Samples) {
  WriteBytes(Path, EncodeWave(Samples));
}
