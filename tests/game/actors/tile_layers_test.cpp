/*
 * Checks the two tile layers that make up the building's picture. The background takes its x from
 * ScrollX, and the foreground copies the x of the sprite whose ID is "BackGround", so the
 * background has to be added first. The player changes ScrollX after both have moved, which leaves
 * the layers one frame behind. Solid-colour cells let single pixels be compared with the tile
 * maps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/charset.h"
#include "engine/sprite_bank.h"
#include "engine/sprite_engine.h"
#include "game/actors/background_sprite.h"
#include "game/actors/foreground_sprite.h"
#include "game/building/building_globals.h"
#include "game/building/tile_maps.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"

namespace {

// The colour key of the foreground: cells in this colour let the layers beneath show.
constexpr uint32_t Magenta = 0xFF00FF;
constexpr uint32_t StandInColour = 0x00FF00;

// Foreground cells take colours of their own, apart from the background's.
uint32_t ForegroundColour(int Cell) { return Cell == 0 ? Magenta : CellColour(40 + Cell); }

class TileLayersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteSolidCellsBank("background.abk", 16, 16, CellColours(15));
    std::vector<uint32_t> Foreground;
    // Cell 0 becomes the see-through blank. Cells 1 to 14 take colours 41 to 54, clear of the
    // background's 0 to 14, so a pixel tells which layer it came from.
    for (int Cell = 0; Cell < 15; ++Cell) Foreground.push_back(ForegroundColour(Cell));
    WriteSolidCellsBank("foreground.abk", 16, 16, Foreground);
    WriteSolidCellsBank("standin.abk", 32, 32, {StandInColour});
    ScrollX = 0;
  }

  // The ID can be varied because the foreground finds its background by that name.
  TSprite* AddBackground(const std::string& SpriteID = "BackGround") {
    return Engine->AddSprite(std::make_unique<TBackGroundSprite>(), SpriteID);
  }
  TSprite* AddForeground() {
    return Engine->AddSprite(std::make_unique<TForeGroundSprite>(), "01ForeGround");
  }
};

TEST_F(TileLayersTest, BackgroundResetsScrollXBeforeItsBankIsLoaded) {
  ScrollX = -300;
  TBackGroundSprite Background;
  EXPECT_EQ(ScrollX, 0);
  ScrollX = -300;
  // With the bank missing the constructor throws, yet ScrollX must be 0 afterwards. A reset placed
  // after the load would leave it at -300.
  std::filesystem::remove("gamedata/background.abk");
  EXPECT_THROW(TBackGroundSprite(), BankError);
  EXPECT_EQ(ScrollX, 0);
}

TEST_F(TileLayersTest, BothStandAtTheOriginWhenMade) {
  ScrollX = -200;
  TSprite* Background = AddBackground();
  TSprite* Foreground = AddForeground();
  EXPECT_EQ(ScrollX, 0);
  for (TSprite* Layer : {Background, Foreground}) {
    EXPECT_EQ(Layer->X, 0) << Layer->ClassName();
    EXPECT_EQ(Layer->Y, 0) << Layer->ClassName();
    // The map is 52 columns by 16 rows of 16-pixel tiles, which gives 832 by 256.
    EXPECT_EQ(Layer->Width, 832) << Layer->ClassName();
    EXPECT_EQ(Layer->Height, 256) << Layer->ClassName();
  }
  EXPECT_EQ(Background->Z, 0);
  EXPECT_EQ(Foreground->Z, 80);
}

TEST_F(TileLayersTest, BothTakeScrollXAsThePreviousFrameLeftIt) {
  struct Row {
    int Frame;
    double PlayerSets;  // ScrollX as the stand-in player leaves it in this frame
    double LayersX;
  };
  // LayersX in each row is PlayerSets of the row before. The values 1 and -513 lie a pixel past
  // the ends of the scroll range and reach the layers unclamped.
  const std::vector<Row> Table = {{1, -1, 0},      {2, -2, -1},     {3, -2, -2},
                                  {4, 1, -2},      {5, 0, 1},       {6, -511, 0},
                                  {7, -513, -511}, {8, -512, -513}, {9, -512, -512}};
  TSprite* Background = AddBackground();
  TSprite* Foreground = AddForeground();
  std::size_t Current = 0;
  // The player moves last, as in the building.
  Engine->AddSprite(
      std::make_unique<TStandIn>("standin.abk", 32, 0, 126, 50,
                                 [&](TStandIn&) { ScrollX = Table[Current].PlayerSets; }),
      "02PlayerSprite");
  for (; Current < Table.size(); ++Current) {
    const Row& R = Table[Current];
    Engine->Update();
    EXPECT_EQ(Background->X, R.LayersX) << "frame " << R.Frame;
    // The foreground must match in the same frame, not one frame later, or the two layers would
    // drift apart while scrolling.
    EXPECT_EQ(Foreground->X, Background->X) << "frame " << R.Frame;
    EXPECT_EQ(Background->Y, 0) << "frame " << R.Frame;
    EXPECT_EQ(Foreground->Y, 0) << "frame " << R.Frame;
  }
}

TEST_F(TileLayersTest, ForegroundFollowsOnlyTheExactBackGroundID) {
  // The IDs differ from the right one only in case or by a space at either end, so a loose
  // comparison would accept them.
  for (const std::string SpriteID : {"Background", "BACKGROUND", "BackGround ", " BackGround"}) {
    Engine->ClearSprites();
    TSprite* Background = AddBackground(SpriteID);
    TSprite* Foreground = AddForeground();
    // Away from 0, where a layer that lost its x would land.
    Foreground->X = -24;
    ScrollX = -40;
    Engine->Update();
    EXPECT_EQ(Background->X, -40) << '"' << SpriteID << '"';
    EXPECT_EQ(Foreground->X, -24) << '"' << SpriteID << '"' << ": the foreground keeps its x";
  }
}

TEST_F(TileLayersTest, ForegroundFollowsTheFirstOfTwoBackgrounds) {
  Engine->AddSprite(std::make_unique<TStandIn>("standin.abk", 32, -100, 0, 0), "BackGround");
  Engine->AddSprite(std::make_unique<TStandIn>("standin.abk", 32, -200, 0, 0), "BackGround");
  TSprite* Foreground = AddForeground();
  Engine->Update();
  EXPECT_EQ(Foreground->X, -100);
}

TEST_F(TileLayersTest, TheViewShowsTwentyColumnsFromScrollX) {
  struct Row {
    double Scroll;
    int FirstColumn;
  };
  // The first column is the scroll divided by the tile width: 512 / 16 = 32, and 32 + 20 reaches
  // the last of the 52 columns.
  for (const Row& R : {Row{0, 0}, Row{-512, 32}, Row{-16, 1}}) {
    Engine->ClearSprites();
    AddBackground();
    AddForeground();
    // This has to follow AddBackground, whose constructor sets ScrollX to 0.
    ScrollX = R.Scroll;
    Engine->Update();
    for (int MapRowIndex = 0; MapRowIndex < 16; ++MapRowIndex) {
      for (int Column = 0; Column < 20; ++Column) {
        // The maps are stored row by row, 52 cells each. With ScrollX at -16, row 1 and column 0
        // give 52 + 1 + 0 = 53.
        const std::size_t At = static_cast<std::size_t>(MapRowIndex * 52 + R.FirstColumn + Column);
        const int Front = CellIndexOf(ForeGroundMap[At]);
        // A blank foreground cell leaves the background tile of the same position visible.
        const uint32_t Expected =
            Front == 0 ? CellColour(CellIndexOf(BackGroundMap[At])) : ForegroundColour(Front);
        ASSERT_EQ(PixelRgb(Screen, Column * 16 + 8, MapRowIndex * 16 + 8),
                  AsShown(Screen, Expected))
            << "ScrollX " << R.Scroll << ", row " << MapRowIndex << ", column " << Column;
      }
    }
  }
}

TEST_F(TileLayersTest, ForegroundMagentaShowsTheSpriteBeneath) {
  AddBackground();
  // Over rows 0 and 1 of columns 0 and 1: foreground floor above, blanks below.
  Engine->AddSprite(std::make_unique<TStandIn>("standin.abk", 32, 0, 0, 40), "02Enemy");
  AddForeground();
  Engine->Update();
  struct Row {
    int X, Y;
    uint32_t Expected;
    const char* What;
  };
  for (const Row& R : {Row{8, 8, ForegroundColour(2), "the floor in front"},
                       Row{8, 24, StandInColour, "the sprite through the blank"},
                       Row{40, 24, CellColour(1), "the background beside it"}}) {
    EXPECT_EQ(PixelRgb(Screen, R.X, R.Y), AsShown(Screen, R.Expected)) << R.What;
  }
}

}  // namespace
