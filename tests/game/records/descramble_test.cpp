#include "game/records/descramble.h"

#include <gtest/gtest.h>

#include <string>

#include "data/descramble_key.h"
#include "tools/scrambler/scramble.h"

using namespace std::string_literals;

// The key "ab01234567" has the codes 97, 98, 48 to 55, and half its length is 5.
constexpr std::string_view TestKey = "ab01234567";

TEST(Descramble, AnEmptyTextGivesAnEmptyText) { EXPECT_EQ(Descramble(TestKey, ""), ""); }

TEST(Descramble, TheKeyRestartsEveryTenCharacters) {
  // 25 characters of code 200: each becomes 195 minus the key's code at its place,
  // so characters 1, 11 and 21 take the key's first character.
  const std::string Ten = "\x62\x61\x93\x92\x91\x90\x8F\x8E\x8D\x8C"s;
  EXPECT_EQ(Descramble(TestKey, std::string(25, '\xC8')), Ten + Ten + Ten.substr(0, 5));
}

TEST(Descramble, ACodeBelowTheKeyCharacterPlusHalfWrapsBy256) {
  struct Row {
    std::string_view Key;
    char Stored;
    unsigned char Expected;
  };
  for (const Row& R : {Row{TestKey, '\x03', 157}, Row{TestKey, '\x00', 154},
                       Row{TestKey, '\x66', 0}, Row{TestKey, '\x65', 255},
                       Row{TestKey, '\xFF', 153}, Row{"abc", '\x00', 158}, Row{"z", '\x00', 134}}) {
    const std::string Plain = Descramble(R.Key, std::string(1, R.Stored));
    ASSERT_EQ(Plain.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(Plain[0]), R.Expected)
        << "key " << R.Key << ", stored " << int(static_cast<unsigned char>(R.Stored));
  }
}

// The build scrambles the stored texts; the game gets them back.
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
