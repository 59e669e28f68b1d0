#include "tools/scrambler/scramble.h"

#include <gtest/gtest.h>

#include <string>

#include "data/descramble_key.h"
#include "game/records/descramble.h"

TEST(Scramble, DescrambleUndoesItForEveryByteAndKeyLength) {
  std::string AllBytes;
  for (int Code = 0; Code < 256; ++Code) AllBytes += static_cast<char>(Code);
  for (std::string_view Key : {DescrambleKey, std::string_view("z"), std::string_view("abc"),
                               std::string_view("\xFF\x01")}) {
    const std::string Stored = Scramble(Key, AllBytes);
    EXPECT_EQ(Stored.size(), AllBytes.size()) << "key " << Key;
    EXPECT_NE(Stored, AllBytes) << "key " << Key;
    EXPECT_EQ(Descramble(Key, Stored), AllBytes) << "key " << Key;
  }
}

TEST(Scramble, AddsTheKeyCharacterAndHalfTheKeyLength) {
  // 'A' (65) with 'a' (97) and half of 10: 167; 250 with 'b' (98) and 5 wraps to 97.
  EXPECT_EQ(Scramble("ab01234567", "A\xFA"), "\xA7\x61");
}
