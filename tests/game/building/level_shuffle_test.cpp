#include "game/building/level_shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tick_count.h"
#include "tests/game/building/shuffle_seeds.h"

namespace {

using TLines = std::vector<std::string>;

TLines Reversed(TLines Lines) {
  std::reverse(Lines.begin(), Lines.end());
  return Lines;
}

class LevelShuffleTest : public ::testing::Test {
 protected:
  void TearDown() override { SetTickSource({}); }

  // Serves Ticks in turn, one per read, and counts the reads.
  void SetTicks(std::vector<uint32_t> Ticks) {
    SetTickSource([this, Ticks] { return Ticks[Reads++ % Ticks.size()]; });
  }
  size_t Reads = 0;
};

}  // namespace

TEST_F(LevelShuffleTest, OneTickCountForTheWholeShuffleFixesTheOrder) {
  struct Row {
    const char* Name;
    size_t N;
    uint32_t Tick;
    TLines Expected;
  };
  const Row Rows[] = {
      {"18 lines, first output below 2^32 / N", 18, FirstLineSeed(18), Numbered(18)},
      {"18 lines, first output at least 2^32 (N-1) / N", 18, LastLineSeed(18),
       Reversed(Numbered(18))},
      {"25 lines, first output below 2^32 / N", 25, FirstLineSeed(25), Numbered(25)},
      {"25 lines, first output at least 2^32 (N-1) / N", 25, LastLineSeed(25),
       Reversed(Numbered(25))},
  };
  for (const Row& R : Rows) {
    Reads = 0;
    SetTicks({R.Tick});
    EXPECT_EQ(ShuffleLines(Numbered(R.N)), R.Expected) << R.Name << ", tick " << R.Tick;
    EXPECT_EQ(Reads, R.N) << R.Name << ": the tick count is read once per pick";
  }
}

TEST_F(LevelShuffleTest, ATickCountThatChangesBetweenPicksGivesAnotherOrder) {
  // Alternating between the two ticks takes the first line left, then the last.
  const size_t N = 18;
  SetTicks({FirstLineSeed(N), LastLineSeed(N)});
  TLines Expected;
  for (size_t k = 0; k < N / 2; ++k) {
    Expected.push_back("line " + std::to_string(k));
    Expected.push_back("line " + std::to_string(N - 1 - k));
  }
  EXPECT_EQ(ShuffleLines(Numbered(N)), Expected);
  EXPECT_EQ(Reads, N);
}

TEST_F(LevelShuffleTest, EveryLineComesOutExactlyOnce) {
  uint32_t Tick = 4000000000u;
  SetTickSource([&Tick] { return Tick++; });
  TLines Lines = Numbered(25);
  Lines.push_back("line 3");
  Lines.push_back("");
  TLines Shuffled = ShuffleLines(Lines);
  EXPECT_NE(Shuffled, Lines);
  std::sort(Lines.begin(), Lines.end());
  std::sort(Shuffled.begin(), Shuffled.end());
  EXPECT_EQ(Shuffled, Lines);
}
