// Any bytes as the best-score file hiscore1.dat, loaded over a best score that holds another
// value. The load must succeed, take the first min(size, 4) bytes of the file as the score's
// lowest-order bytes, keep its higher-order bytes, and leave the file as it was.

#include <bit>
#include <cstdint>

#include "fuzz/record_file_check.h"
#include "game/records/hi_score.h"

// The score's bytes in memory, lowest-order first, are the file's order.
static_assert(std::endian::native == std::endian::little);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRecordFileFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  constexpr uint32_t Before = 0xA1B2C3D4;
  CheckRecordFileLoad("hi_score_file_fuzzer", HiScoreFileName, HiScore, Before, LoadHiScore, Data,
                      Size);
  return 0;
}
