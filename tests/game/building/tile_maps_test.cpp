/*
 * Checks the two text maps that make up the building, stored as one long string each with the rows
 * end to end. The helpers turn a row and column into a place in that string. The tests go from the
 * size and alphabet, through the exact text of each row, to the rules the layout keeps: where the
 * doors stand and that the shaft is open.
 */
#include "game/building/tile_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/charset.h"

namespace {

// 52 columns by 16 rows give the 832 characters each map must have.
constexpr int Columns = 52;
constexpr int Rows = 16;

// Row 4 starts at character 4 * 52 = 208 and runs for 52.
std::string_view MapRow(std::string_view Map, int Row) {
  return Map.substr(static_cast<std::size_t>(Row * Columns), Columns);
}

char At(std::string_view Map, int Row, int Column) {
  return Map[static_cast<std::size_t>(Row * Columns + Column)];
}

// The background writes an empty cell as '0' and the foreground as a blank. One test serves both
// maps, since neither uses the other's character.
bool Open(char Tile) { return Tile == '0' || Tile == ' '; }

}  // namespace

TEST(TileMaps, AreSixteenRowsOfFiftyTwoCellsOfTheAlphabet) {
  for (const auto& [Name, Map] :
       {std::pair{"background", BackGroundMap}, std::pair{"foreground", ForeGroundMap}}) {
    EXPECT_EQ(Map.size(), 832u) << Name;
    for (std::size_t i = 0; i < Map.size(); ++i) {
      EXPECT_GE(CellIndexOf(Map[i]), 0) << Name << " character " << i;
    }
  }
  // The floor tile '1' and the blank belong to the foreground only, and '0' to the background
  // only.
  EXPECT_EQ(BackGroundMap.find_first_of(" 1"), std::string_view::npos);
  EXPECT_EQ(ForeGroundMap.find('0'), std::string_view::npos);
}

TEST(TileMaps, HoldTheBuildingRowByRow) {
  const std::string Zeros(52, '0');
  const std::string Blanks(52, ' ');
  const std::string Floor(52, '1');
  struct Row {
    int Index;
    std::string Background, Foreground;
  };
  // The floors are foreground rows 0, 5, 10 and 15, with four rows between one and the next.
  const Row Table[] = {
      {0, Zeros, Floor},
      {1, Zeros, Blanks},
      {2, Zeros, "                     bcd    bcd                     "},
      {3, Zeros, "                     89a    89a                     "},
      {4, "3340023340023340023340000000000233400233400233400233",
       "                     567    567                     "},
      {5, Zeros, Floor},
      {6, Zeros, Blanks},
      {7, Zeros, "                     bcd    bcd                     "},
      {8, Zeros, "                     89a    89a                     "},
      {9, Zeros, "334  2334  2334  2334567    5672334  2334  2334  233"},
      {10, Zeros, Floor},
      {11, Zeros, Blanks},
      {12, "000000000000000000000bcd0000bcd000000000000000000000", Blanks},
      {13, "00000000000000000000089a000089a000000000000000000000", Blanks},
      {14, "3340023340023340023345670000567233400233400233400233", Blanks},
      {15, Zeros, Floor},
  };
  for (const Row& R : Table) {
    EXPECT_EQ(MapRow(BackGroundMap, R.Index), R.Background) << "background row " << R.Index;
    EXPECT_EQ(MapRow(ForeGroundMap, R.Index), R.Foreground) << "foreground row " << R.Index;
  }
}

TEST(TileMaps, EachDoorStandsBetweenAFourAndATwo) {
  struct FloorLine {
    const char* Name;
    std::string_view Map;
    int Row;
  };
  // The middle floor's doors are in the foreground map, those of the other two in the background,
  // so each entry names its map.
  const FloorLine Floors[] = {{"top floor, background", BackGroundMap, 4},
                              {"middle floor, foreground", ForeGroundMap, 9},
                              {"bottom floor, background", BackGroundMap, 14}};
  for (const FloorLine& F : Floors) {
    // A door is two open cells wide and the column given is its left one. For door 3 the '4' is at
    // column 2, the open cells at 3 and 4, and the '2' at 5. Six doors on three floors make 18,
    // one for each line a building needs.
    for (int Door : {3, 9, 15, 35, 41, 47}) {
      EXPECT_TRUE(Open(At(F.Map, F.Row, Door)) && Open(At(F.Map, F.Row, Door + 1)))
          << F.Name << ", door at column " << Door;
      EXPECT_EQ(At(F.Map, F.Row, Door - 1), '4') << F.Name << ", door at column " << Door;
      EXPECT_EQ(At(F.Map, F.Row, Door + 2), '2') << F.Name << ", door at column " << Door;
    }
  }
}

TEST(TileMaps, TheShaftIsOpenBetweenTheFloors) {
  for (int Row = 0; Row < Rows; ++Row) {
    // A floor row fills all 52 columns of the foreground, the shaft's included, so there only the
    // background has to be open.
    const bool FloorRow = MapRow(ForeGroundMap, Row) == std::string(52, '1');
    // The shaft is four cells wide, between the tiles that end at column 23 and those that start
    // at 28.
    for (int Column = 24; Column <= 27; ++Column) {
      EXPECT_TRUE(Open(At(BackGroundMap, Row, Column)))
          << "background row " << Row << " column " << Column;
      if (!FloorRow) {
        EXPECT_TRUE(Open(At(ForeGroundMap, Row, Column)))
            << "foreground row " << Row << " column " << Column;
      }
    }
  }
}
