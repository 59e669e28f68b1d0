/*
 * Runs Overwrite over a table of texts, pieces and places; the piece replaces what stands from N
 * on, and the text grows when the piece runs past its end.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/screens/intro.h"

namespace {

TEST(OverwriteTest, WritesThePieceOverTheText) {
  const std::string Twenty = "abcdefghijklmnopqrst";
  struct Row {
    const char* Name;
    std::string Text, Piece;
    std::size_t N;
    std::string Expected;
  };
  // N = 18 keeps 18 of 20 characters and gives 21. An N past the end leaves no gap: "abc" with N =
  // 5 becomes "abcXYZ".
  const Row Rows[] = {
      {"inside", Twenty, "XYZ", 5, "abcdeXYZijklmnopqrst"},
      {"at the start", Twenty, "XYZ", 0, "XYZdefghijklmnopqrst"},
      {"ending on the last character", Twenty, "XYZ", 17, "abcdefghijklmnopqXYZ"},
      {"running past the end", Twenty, "XYZ", 18, "abcdefghijklmnopqrXYZ"},
      {"just after the end", Twenty, "XYZ", 20, Twenty + "XYZ"},
      {"text shorter than n", "abc", "XYZ", 5, "abcXYZ"},
      {"empty text", "", "XYZ", 2, "XYZ"},
      {"empty piece", Twenty, "", 5, Twenty},
      {"empty piece past the end", "abc", "", 5, "abc"},
  };
  for (const Row& R : Rows) {
    std::string Text = R.Text;
    Overwrite(Text, R.Piece, R.N);
    EXPECT_EQ(Text, R.Expected) << R.Name;
  }
}

}  // namespace
