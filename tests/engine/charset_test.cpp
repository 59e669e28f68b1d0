/*
 * Checks that the character set holds 81 characters without repeats, and that looking up a
 * character gives its cell from 0 to 80, or -1 when it is not in the set.
 */
#include "engine/charset.h"

#include <gtest/gtest.h>

#include <set>

TEST(Charset, HoldsEightyOneDistinctCharacters) {
  EXPECT_EQ(Charset.size(), 81u);
  // A repeated character would make this set smaller than 81.
  EXPECT_EQ(std::set<char>(Charset.begin(), Charset.end()).size(), 81u);
}

TEST(Charset, NamesTheCellsInOrder) {
  struct Row {
    char Character;
    int Cell;
  };
  for (const Row& R : {Row{' ', 0},  Row{'0', 1},  Row{'9', 10},  Row{'a', 11},  Row{'z', 36},
                       Row{'!', 37}, Row{'?', 38}, Row{'.', 39},  Row{'A', 40},  Row{'Z', 65},
                       Row{':', 66}, Row{'"', 69}, Row{'\\', 74}, Row{'@', 77},  Row{'\xB0', 78},
                       Row{'=', 79}, Row{'|', 80}, Row{'#', -1},  Row{'\0', -1}, Row{'~', -1}}) {
    EXPECT_EQ(CellIndexOf(R.Character), R.Cell)
        << "byte " << int(static_cast<unsigned char>(R.Character));
  }
}
