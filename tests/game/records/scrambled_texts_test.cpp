/*
 * Checks the shape of the stored texts: the key's pattern, the length of each text before and
 * after Descramble, and that the introduction's lines use only characters that have a cell.
 */
#include "game/records/scrambled_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/charset.h"
#include "game/records/descramble.h"

TEST(ScrambledTexts, TheKeyIsTwoLowerCaseLettersThenEightDigits) {
  ASSERT_EQ(DescrambleKey.size(), 10u);
  for (size_t k = 0; k < DescrambleKey.size(); ++k) {
    // islower and isdigit take values of unsigned char; a negative char would be out of their
    // range.
    const auto Character = static_cast<unsigned char>(DescrambleKey[k]);
    EXPECT_TRUE(k < 2 ? std::islower(Character) : std::isdigit(Character)) << "character " << k;
  }
}

TEST(ScrambledTexts, EveryTextHasItsLength) {
  struct Row {
    std::string Name;
    std::string_view Stored;
    size_t Length;
  };
  std::vector<Row> Rows = {{"InfoText", InfoText, 2618}, {"WindowCaption", WindowCaption, 33}};
  // Descramble keeps the length, so one number serves both checks below. A text that changes its
  // length needs its number here changed too.
  const size_t IntroLengths[10] = {10, 15, 13, 18, 16, 18, 12, 12, 15, 8};
  for (size_t k = 0; k < 10; ++k) {
    Rows.push_back({"IntroLines[" + std::to_string(k) + "]", IntroLines[k], IntroLengths[k]});
  }
  for (const Row& R : Rows) {
    EXPECT_EQ(R.Stored.size(), R.Length) << R.Name;
    EXPECT_EQ(Descramble(DescrambleKey, R.Stored).size(), R.Length) << R.Name;
  }
}

TEST(ScrambledTexts, IntroLinesDescrambleToTheCellAlphabet) {
  for (size_t k = 0; k < IntroLines.size(); ++k) {
    const std::string Line = Descramble(DescrambleKey, IntroLines[k]);
    for (char Character : Line) {
      // A negative index means that the character has no cell to be drawn with.
      EXPECT_GE(CellIndexOf(Character), 0) << "line " << k << " \"" << Line << "\", byte "
                                           << int(static_cast<unsigned char>(Character));
    }
  }
}
