#include "tools/wave_writer/wave_writer.h"

#include "tools/bank_writer/bank_writer.h"

namespace {

void PutText(std::vector<uint8_t>& Bytes, const char (&Text)[5]) {
  for (int I = 0; I < 4; ++I) Bytes.push_back(static_cast<uint8_t>(Text[I]));
}

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<uint8_t>& Samples) {
  const auto DataSize = static_cast<uint32_t>(Samples.size());
  // A chunk of odd length is followed by one pad byte.
  const uint32_t Pad = DataSize % 2;
  std::vector<uint8_t> Bytes;
  PutText(Bytes, "RIFF");
  PutLittleEndian(Bytes, 4 + 8 + 16 + 8 + DataSize + Pad, 4);
  PutText(Bytes, "WAVE");
  PutText(Bytes, "fmt ");
  PutLittleEndian(Bytes, 16, 4);
  PutLittleEndian(Bytes, 1, 2);  // PCM
  PutLittleEndian(Bytes, 1, 2);  // mono
  PutLittleEndian(Bytes, WaveRate, 4);
  PutLittleEndian(Bytes, WaveRate, 4);  // bytes a second
  PutLittleEndian(Bytes, 1, 2);         // bytes a sample frame
  PutLittleEndian(Bytes, 8, 2);         // bits a sample
  PutText(Bytes, "data");
  PutLittleEndian(Bytes, DataSize, 4);
  Bytes.insert(Bytes.end(), Samples.begin(), Samples.end());
  if (Pad) Bytes.push_back(128);
  return Bytes;
}

void WriteWaveFile(const std::string& Path, const std::vector<uint8_t>& Samples) {
  WriteBytes(Path, EncodeWave(Samples));
}
