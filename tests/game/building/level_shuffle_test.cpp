/*
 * Checks the shuffle of the level file's lines under tick counts the test controls, since each
 * pick seeds the generator from the tick count. Seeds chosen to take the first or last line left
 * give orders that can be written down by hand. The final test compares ShuffleLines with a plain
 * pick-by-pick shuffle: same doors, same number of tick reads and same draws afterwards.
 */
#include "game/building/level_shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "data/level_file.h"
#include "game/main_loop/random.h"
#include "platform/tick_count.h"
#include "tests/game/building/shuffle_seeds.h"

namespace {

using TLines = std::vector<std::string>;

TLines Reversed(TLines Lines) {
  std::reverse(Lines.begin(), Lines.end());
  return Lines;
}

// The shuffle as the building first made it, every pick seeding, drawing and erasing from the
// middle, over the lines' numbers: the whole order.
std::vector<uint32_t> PickByPick(uint32_t Count) {
  // Erasing keeps the remaining numbers in order, which decides what later picks mean. From 0, 1,
  // 2 a pick of 1 takes 1 and leaves 0, 2; a second pick of 1 then takes 2.
  std::vector<uint32_t> Left(Count);
  std::iota(Left.begin(), Left.end(), 0u);
  std::vector<uint32_t> Order;
  while (!Left.empty()) {
    Randomize();
    const uint32_t Pick = Random(static_cast<uint32_t>(Left.size()));
    Order.push_back(Left[Pick]);
    Left.erase(Left.begin() + Pick);
  }
  return Order;
}

// What the enemies would draw next.
std::array<uint32_t, 4> NextDraws() {
  // Draws without seeding first, so the values depend on the state the shuffle left in the
  // generator.
  std::array<uint32_t, 4> Draws{};
  for (uint32_t& Draw : Draws) Draw = Random(0xFFFFFFFFu);
  return Draws;
}

class LevelShuffleTest : public ::testing::Test {
 protected:
  // The tick sources set here refer to the fixture or to a test's local variables, so none may
  // stay in place after the test.
  void TearDown() override { SetTickSource({}); }

  // Serves Ticks in turn, one per read, and counts the reads.
  void SetTicks(std::vector<uint32_t> Ticks) {
    // The lambda holds its own copy of Ticks and starts over at the end: two ticks A and B are
    // served as A, B, A, B. Reads is not reset here, so a test that sets ticks again must do that
    // itself.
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
    EXPECT_EQ(ShuffleLines(Numbered(R.N), R.N), R.Expected) << R.Name << ", tick " << R.Tick;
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
  EXPECT_EQ(ShuffleLines(Numbered(N), N), Expected);
  EXPECT_EQ(Reads, N);
}

TEST_F(LevelShuffleTest, EveryLineComesOutExactlyOnce) {
  uint32_t Tick = 4000000000u;
  SetTickSource([&Tick] { return Tick++; });
  TLines Lines = Numbered(25);
  Lines.push_back("line 3");
  Lines.push_back("");
  TLines Shuffled = ShuffleLines(Lines, Lines.size());
  EXPECT_NE(Shuffled, Lines);
  std::sort(Lines.begin(), Lines.end());
  std::sort(Shuffled.begin(), Shuffled.end());
  EXPECT_EQ(Shuffled, Lines);
}

TEST_F(LevelShuffleTest, TheDoorsAndTheGeneratorAfterAreThoseOfThePickByPickShuffle) {
  // The tick count at each read, from the read's number and the file's line count.
  struct Source {
    const char* Name;
    std::function<uint32_t(size_t Read, size_t Count)> Tick;
  };
  const Source Sources[] = {
      {"constant", [](size_t, size_t) { return 1000u; }},
      {"one more each read, through the wrap",
       [](size_t Read, size_t) { return static_cast<uint32_t>(0xFFFFFF00u + Read); }},
      {"one more every seventh read",
       [](size_t Read, size_t) { return static_cast<uint32_t>(5 + Read / 7); }},
      {"changing among the doors' picks",
       [](size_t Read, size_t) { return Read < 9 ? 1000u : 2024u; }},
      {"changing right after the doors' picks",
       [](size_t Read, size_t) { return Read < LinesPerBuilding ? 1000u : 2024u; }},
      {"changing at the last pick",
       [](size_t Read, size_t Count) { return Read + 1 < Count ? 1000u : 2024u; }},
  };
  // The source that wraps reaches 0 at read 256, so only the two largest counts go through the
  // wrap. With 18 lines there is no pick after the doors', and the source that changes there acts
  // as a constant.
  for (const uint32_t Count : {18u, 19u, 25u, 1000u, 100000u}) {
    const TLines Lines = Numbered(Count);
    for (const Source& S : Sources) {
      SCOPED_TRACE(testing::Message() << Count << " lines, tick count " << S.Name);
      SetTickSource([this, &S, Count] { return S.Tick(Reads++, Count); });
      Reads = 0;
      const std::vector<uint32_t> Order = PickByPick(Count);
      const size_t ReferenceReads = Reads;
      // Must come right after the shuffle, before anything else draws or seeds.
      const std::array<uint32_t, 4> ReferenceNext = NextDraws();

      // Starts the tick source over, so ShuffleLines sees the same ticks as the reference did.
      Reads = 0;
      const TLines Doors = ShuffleLines(Lines, LinesPerBuilding);
      // Only 18 lines are returned, yet the tick count must be read as often as for a shuffle of
      // the whole file.
      EXPECT_EQ(Reads, ReferenceReads);
      EXPECT_EQ(NextDraws(), ReferenceNext);
      ASSERT_EQ(Doors.size(), LinesPerBuilding);
      for (size_t k = 0; k < LinesPerBuilding; ++k) {
        EXPECT_EQ(Doors[k], Lines[Order[k]]) << "door " << k;
      }
    }
  }
}
