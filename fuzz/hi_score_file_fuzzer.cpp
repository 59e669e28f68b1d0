// Any bytes as the best-score file hiscore1.dat, loaded over a best score that holds another
// value. The load must succeed, take the first min(size, 4) bytes of the file as the score's
// lowest-order bytes, keep its higher-order bytes, and leave the file as it was.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/record_file_folder.h"
#include "game/hi_score.h"

namespace {

[[noreturn]] void Fail(const char* What, std::size_t Size) {
  std::fprintf(stderr, "hi_score_file_fuzzer: %s, for a file of %zu bytes\n", What, Size);
  std::abort();
}

// A different value in each byte: each kept byte must still show its own.
constexpr uint32_t Before = 0xA1B2C3D4;

uint8_t ByteOf(uint32_t Value, std::size_t Index) {
  return static_cast<uint8_t>(Value >> (8 * Index));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRecordFileFolder("hi_score_file_fuzzer", HiScoreFileName);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  WriteRecordFile(HiScoreFileName, Data, Size);
  HiScore = Before;
  if (!LoadHiScore()) Fail("a readable file did not load", Size);

  for (std::size_t i = 0; i < sizeof HiScore; ++i) {
    if (i < Size && ByteOf(HiScore, i) != Data[i]) Fail("a byte of the file was not copied", Size);
    if (i >= Size && ByteOf(HiScore, i) != ByteOf(Before, i)) {
      Fail("a byte beyond the file was not kept", Size);
    }
  }
  if (!RecordFileHolds(HiScoreFileName, Data, Size)) Fail("loading changed the file", Size);
  return 0;
}
