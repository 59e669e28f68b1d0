/*
 * Checks that an installed source supplies the tick count, up to the 32-bit maximum, and that an
 * empty one restores the clock.
 */
#include "platform/tick_count.h"

#include <gtest/gtest.h>

TEST(TickCount, FollowsTheSourceTestsSetAndReturnsToTheClock) {
  SetTickSource([] { return 4294967295u; });
  EXPECT_EQ(GetTickCount(), 4294967295u);
  SetTickSource({});
  const uint32_t First = GetTickCount();
  const uint32_t Second = GetTickCount();
  // Unsigned subtraction stays right if the count wraps between the readings: 2 - 4294967295 gives
  // 3.
  EXPECT_LT(static_cast<uint32_t>(Second - First), 1000u);
}
