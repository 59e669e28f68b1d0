/*
 * Feeds FrameWaitTime a hand-set clock and checks both its answer and the NextFrameTime it leaves.
 * A pass at or after the deadline gets 0 and moves the deadline to 20 ms after now; an earlier
 * pass gets the time left and leaves the deadline alone.
 */
#include "game/main_loop/frame_wait.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class FrameWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NextFrameTime = 0;
    SetFrameClock([this] { return Now; });
  }
  void TearDown() override {
    // The clock lambda holds this fixture's address, so it must be taken out before the fixture is
    // destroyed.
    SetFrameClock({});
    NextFrameTime = 0;
  }

  uint32_t Now = 0;
};

// One pass each: the clock when the pass asks, what it is told to sleep, the deadline after.
struct Pass {
  const char* Name;
  uint32_t Clock;
  uint32_t Wait;
  uint32_t Deadline;
};

// NextFrameTime carries over from row to row, so the order of the rows is part of the test.
void RunPasses(uint32_t& Now, std::initializer_list<Pass> Passes) {
  for (const Pass& P : Passes) {
    Now = P.Clock;
    EXPECT_EQ(FrameWaitTime(), P.Wait) << P.Name;
    EXPECT_EQ(NextFrameTime, P.Deadline) << P.Name;
  }
}

TEST_F(FrameWaitTest, PassesComeInPairs) {
  RunPasses(Now, {
                     {"first pass renews the deadline", 1000, 0, 1020},
                     {"instant pass waits", 1000, 20, 1020},
                     {"deadline equal to now is reached", 1020, 0, 1040},
                     {"instant pass waits again", 1020, 20, 1040},
                     {"pass of 3 ms", 1043, 0, 1063},
                     {"its partner sleeps the rest", 1046, 17, 1063},
                     {"after a pass of 500 ms", 1563, 0, 1583},
                     {"no burst: the next waits", 1563, 20, 1583},
                     {"and the next renews", 1583, 0, 1603},
                 });
}

TEST_F(FrameWaitTest, ComparesUnsignedAcrossTheWrap) {
  // 0xFFFFFFF4 + 20 wraps to 8, which is below 0xFFFFFFF5, so the unsigned comparison takes that
  // deadline as reached.
  RunPasses(Now, {
                     {"deadline below the top", 0xFFFFFFE0u, 0, 0xFFFFFFF4u},
                     {"waits up to the top", 0xFFFFFFE5u, 15, 0xFFFFFFF4u},
                     {"renewed past the wrap", 0xFFFFFFF4u, 0, 0x00000008u},
                     {"a deadline past the wrap looks reached", 0xFFFFFFF5u, 0, 0x00000009u},
                     {"after the wrap it waits again", 0x00000001u, 8, 0x00000009u},
                 });
}

}  // namespace
