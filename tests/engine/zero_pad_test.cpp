/*
 * Runs ZeroPad over a table: zeros go in front until the text is Width characters long, and a
 * minus sign counts as one, so -5 at width 4 gives 00-5.
 */
#include "engine/zero_pad.h"

#include <gtest/gtest.h>

TEST(ZeroPad, PadsButNeverCuts) {
  struct Row {
    int32_t N, Width;
    const char* Expected;
  };
  for (const Row& R : {Row{7, 4, "0007"}, Row{12345, 4, "12345"}, Row{0, 2, "00"}, Row{5, 0, "5"},
                       Row{-5, 4, "00-5"}, Row{10000, 4, "10000"}, Row{3, -2, "3"},
                       Row{INT32_MIN, 12, "0-2147483648"}, Row{INT32_MAX, 0, "2147483647"}}) {
    EXPECT_EQ(ZeroPad(R.N, R.Width), R.Expected) << "ZeroPad(" << R.N << ", " << R.Width << ")";
  }
}
