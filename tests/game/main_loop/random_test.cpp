#include "game/main_loop/random.h"

#include <gtest/gtest.h>

#include "platform/tick_count.h"

// The first outputs of MT19937 seeded with 5489 are the reference values of
// the generator; scaled to below N they pin the game's draws.
TEST(Random, FirstDrawsForAKnownSeed) {
  RandomSeed(5489);
  struct Row {
    uint32_t N, Expected;
  };
  // 3499211612, 581869302, 3890346734, 3586334585 are MT19937's first outputs.
  for (const Row& R : {Row{0xFFFFFFFFu, 3499211611u}, Row{1000, 135}, Row{3, 2}, Row{2, 1}}) {
    EXPECT_EQ(Random(R.N), R.Expected) << "below " << R.N;
  }
}

TEST(Random, SeedingRestartsEvenWithTheSameTickCount) {
  SetTickSource([] { return 1234u; });
  Randomize();
  const uint32_t First = Random(1000000);
  Random(1000000);
  Randomize();
  EXPECT_EQ(Random(1000000), First);
  SetTickSource({});
}

TEST(Random, DrawsStayBelowN) {
  RandomSeed(1);
  for (int i = 0; i < 1000; ++i) ASSERT_LT(Random(3), 3u);
  EXPECT_EQ(Random(1), 0u);
  EXPECT_EQ(Random(0), 0u);
}
