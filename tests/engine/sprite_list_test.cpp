/*
 * Gives two sprites the same pair of numbers as depth and as serial, then checks the sign that
 * both comparison functions return.
 */
#include "engine/sprite_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "tests/support/engine/engine_test.h"

namespace {

using SpriteListTest = EngineTest;

TEST_F(SpriteListTest, TheSortsCompareDepthAndCreationAsSignedNumbers) {
  WriteSolidCellsBank("one.abk", 8, 8, {0xFFFFFF});
  const TSpriteSetup Setup{
      .FileName = "gamedata/one.abk", .Text = " ", .CellWidth = 8, .CellHeight = 8};
  TSprite First(Setup);
  TSprite Second(Setup);
  struct Row {
    int32_t A, B;
    int Expected;
  };
  // The extreme rows rule out comparing by subtraction, as INT32_MIN - INT32_MAX overflows; the
  // rows with -1 and 1 rule out an unsigned comparison, where -1 would be the larger.
  for (const Row& R : {Row{3, 5, -1}, Row{5, 3, 1}, Row{4, 4, 0}, Row{-1, 1, -1}, Row{1, -1, 1},
                       Row{INT32_MIN, INT32_MAX, -1}, Row{INT32_MAX, INT32_MIN, 1}}) {
    First.Z = First.Serial = R.A;
    Second.Z = Second.Serial = R.B;
    EXPECT_EQ(CompareZ(First, Second), R.Expected) << "Z " << R.A << " against " << R.B;
    EXPECT_EQ(CompareSerial(First, Second), R.Expected) << "Serial " << R.A << " against " << R.B;
  }
}

}  // namespace
