#include "tools/scrambler/scramble.h"

#include <gtest/gtest.h>

#include <string>

TEST(Scramble, AddsTheKeyCharacterAndHalfTheKeyLength) {
  // 'A' (65) with 'a' (97) and half of 10: 167; 250 with 'b' (98) and 5 wraps to 97.
  EXPECT_EQ(Scramble("ab01234567", "A\xFA"), "\xA7\x61");
}
