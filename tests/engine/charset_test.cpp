/*
 * Checks the fixed table that links 81 characters to numbered cells, in both directions: Charset
 * gives the byte of a cell, CellIndexOf the cell of a byte. The last test spells the whole order
 * out as runs of consecutive bytes, so a character moved, added or dropped fails with the name of
 * its run.
 */
#include "engine/charset.h"

#include <gtest/gtest.h>

#include <set>

TEST(Charset, HoldsEightyOneDistinctCharacters) {
  EXPECT_EQ(Charset.size(), 81u);
  // The set drops repeats, so 81 remain only if no character occurs twice.
  EXPECT_EQ(std::set<char>(Charset.begin(), Charset.end()).size(), 81u);
}

TEST(Charset, NamesTheCellsInOrder) {
  struct Row {
    char Character;
    int Cell;
  };
  // Bytes without a cell give -1. '\xB0' is negative where char is signed, so it also tests how
  // the lookup handles such bytes.
  for (const Row& R : {Row{' ', 0},  Row{'0', 1},  Row{'9', 10},  Row{'a', 11},  Row{'z', 36},
                       Row{'!', 37}, Row{'?', 38}, Row{'.', 39},  Row{'A', 40},  Row{'Z', 65},
                       Row{':', 66}, Row{'"', 69}, Row{'\\', 74}, Row{'@', 77},  Row{'\xB0', 78},
                       Row{'=', 79}, Row{'|', 80}, Row{'#', -1},  Row{'\0', -1}, Row{'~', -1}}) {
    EXPECT_EQ(CellIndexOf(R.Character), R.Cell)
        << "byte " << int(static_cast<unsigned char>(R.Character));
  }
}

TEST(Charset, EveryCellHasItsOwnByte) {
  // The font bank's glyphs and every stored text rely on this order, run by run.
  struct Run {
    int FirstCell;
    int FirstByte;
    int Length;
    const char* What;
  };
  const Run Runs[] = {
      {0, 32, 1, "space"},
      {1, 48, 10, "digits"},
      {11, 97, 26, "lower case"},
      {37, 33, 1, "exclamation"},
      {38, 63, 1, "question"},
      {39, 46, 1, "full stop"},
      {40, 65, 26, "upper case"},
      {66, 58, 1, "colon"},
      {67, 44, 1, "comma"},
      {68, 39, 1, "apostrophe"},
      {69, 34, 1, "double quote"},
      {70, 40, 1, "opening bracket"},
      {71, 41, 1, "closing bracket"},
      {72, 42, 1, "asterisk"},
      {73, 47, 1, "slash"},
      {74, 92, 1, "backslash"},
      {75, 45, 1, "hyphen"},
      {76, 43, 1, "plus"},
      {77, 64, 1, "at sign"},
      {78, 176, 1, "degree sign"},
      {79, 61, 1, "equals"},
      {80, 124, 1, "vertical bar"},
  };
  int Cells = 0;
  for (const Run& R : Runs) {
    ASSERT_EQ(R.FirstCell, Cells) << R.What << ": the runs leave a gap";
    for (int k = 0; k < R.Length; ++k) {
      const int Cell = R.FirstCell + k;
      // In the lower case run, k = 25 gives cell 36 and byte 122, 'z'.
      const auto Byte = static_cast<unsigned char>(R.FirstByte + k);
      ASSERT_LT(static_cast<std::size_t>(Cell), Charset.size()) << R.What;
      EXPECT_EQ(static_cast<unsigned char>(Charset[static_cast<std::size_t>(Cell)]), Byte)
          << R.What << ", cell " << Cell;
      EXPECT_EQ(CellIndexOf(static_cast<char>(Byte)), Cell) << R.What << ", byte " << int{Byte};
    }
    Cells += R.Length;
  }
  EXPECT_EQ(Cells, 81);
}
