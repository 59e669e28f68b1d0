/*
 * Checks how a building is put together from the level file and how the main loop moves from one
 * building to the next. A tick source set by the test seeds the shuffle that deals the file's
 * lines to the doors, which makes the outcome repeatable. BuildLevel fills the engine's list in a
 * fixed order, and the tests find sprites by index: the doors at 1 to 18, the enemies at 23 to 25
 * and the player at 28.
 */
#include "game/building/building.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/actors/enemy_sprite.h"
#include "game/actors/player_sprite.h"
#include "game/actors/porta.h"
#include "game/building/building_globals.h"
#include "game/building/level_file.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/game_state.h"
#include "platform/tick_count.h"
#include "tests/game/building/shuffle_seeds.h"
#include "tests/support/game/player_fixtures.h"

namespace {

// Each line, the last one included, ends in a carriage return and a line feed.
void WriteLevelFile(const std::vector<std::string>& Lines) {
  std::string Bytes;
  for (const std::string& Line : Lines) Bytes += Line + "\r\n";
  WriteFileBytes(LevelFileName, Bytes);
}

class BuildingTest : public PlayerTest {
 protected:
  // The result belongs to the building that stands at the time of the call, so it has to be
  // fetched again after another one is built.
  static TSprite* Sprite(int32_t Index) { return Engine->List->GetSprite(Index); }
  // The background holds index 0, so door k is at 1 + k. The cast is unchecked, which limits k to
  // 0 to 17.
  static TPorta* Door(int k) { return static_cast<TPorta*>(Sprite(1 + k)); }
};

TEST_F(BuildingTest, OneTickCountForTheWholeShuffleGivesTheLinesInFileOrderOrReversed) {
  struct Row {
    const char* Name;
    int Lines;
    bool First;
    int FirstDoorsLine;  // door k gets this line plus or minus k
  };
  const Row Rows[] = {
      {"18 lines, every pick the first left", 18, true, 0},
      {"18 lines, every pick the last left", 18, false, 17},
      {"25 lines, every pick the first left", 25, true, 0},
      {"25 lines, every pick the last left", 25, false, 24},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    WriteLevelFile(Numbered(R.Lines, "door"));
    // The tick count stays the same for the whole shuffle, so each pick is seeded alike and takes
    // the same end of the lines still left.
    const uint32_t Tick = R.First ? FirstLineSeed(R.Lines) : LastLineSeed(R.Lines);
    int Reads = 0;
    SetTickSource([&] {
      ++Reads;
      return Tick;
    });
    BuildLevel();
    ASSERT_EQ(Engine->Count, 29);
    // The clock is read once per line and not once per door: 25 lines give 25 readings for 18
    // doors.
    EXPECT_EQ(Reads, R.Lines);
    for (int k = 0; k < 18; ++k) {
      const int Line = R.First ? R.FirstDoorsLine + k : R.FirstDoorsLine - k;
      EXPECT_EQ(Door(k)->Command, "door " + std::to_string(Line)) << "door " << k;
    }
  }
}

TEST_F(BuildingTest, BuildsTheTwentyNineSpritesInTheirOrder) {
  WriteLevelFile(Numbered(20, "door"));
  const uint32_t Tick = 1234567;
  SetTickSource([Tick] { return Tick; });
  // These globals start from values that a new building must replace, so the checks at the end can
  // tell a reset from a value that was right all along. Score and Lives are the two that must
  // survive.
  ScrollX = -77;
  LiftY = 55;
  InLift = true;
  DoorsLeft = 4;
  GameState = gsBuildLevel;
  Score = 9;
  Lives = 2;
  BuildLevel();

  struct Row {
    const char* ID;
    const char* Class;
    double X, Y;
  };
  const std::vector<Row> Table = {
      {"BackGround", "TBackGroundSprite", 0, 0},
      {"01Porta", "TPorta", 48, 32},
      {"02Porta", "TPorta", 144, 32},
      {"03Porta", "TPorta", 240, 32},
      {"04Porta", "TPorta", 560, 32},
      {"05Porta", "TPorta", 656, 32},
      {"06Porta", "TPorta", 752, 32},
      {"07Porta", "TPorta", 48, 112},
      {"08Porta", "TPorta", 144, 112},
      {"09Porta", "TPorta", 240, 112},
      {"10Porta", "TPorta", 560, 112},
      {"11Porta", "TPorta", 656, 112},
      {"12Porta", "TPorta", 752, 112},
      {"13Porta", "TPorta", 48, 192},
      {"14Porta", "TPorta", 144, 192},
      {"15Porta", "TPorta", 240, 192},
      {"16Porta", "TPorta", 560, 192},
      {"17Porta", "TPorta", 656, 192},
      {"18Porta", "TPorta", 752, 192},
      {"19Ascensore", "TAscensore", 384, 0},
      {"20PortaAscensore", "TPortaAscensore", 384, 16},
      {"21PortaAscensore", "TPortaAscensore", 384, 96},
      {"22PortaAscensore", "TPortaAscensore", 384, 176},
      {"23Enemy", "TEnemySprite", 0, 48},
      {"24Enemy", "TEnemySprite", 200, 128},
      {"25Enemy", "TEnemySprite", 100, 208},
      {"26ForeGround", "TForeGroundSprite", 0, 0},
      {"27Text", "TTextScreen", 0, 0},
      {"28PlayerSprite", "TPlayerSprite", 0, 126},
  };
  ASSERT_EQ(Engine->Count, static_cast<int32_t>(Table.size()));
  for (std::size_t i = 0; i < Table.size(); ++i) {
    const Row& R = Table[i];
    const TSprite* S = Sprite(static_cast<int32_t>(i));
    EXPECT_EQ(S->ID, R.ID) << "index " << i;
    EXPECT_STREQ(S->ClassName(), R.Class) << "index " << i;
    EXPECT_EQ(S->X, R.X) << "index " << i;
    EXPECT_EQ(S->Y, R.Y) << "index " << i;
    // In creation order.
    if (i > 0) {
      // Serials are handed out at creation, so rising serials along the list show that the order
      // of the list is the order of creation.
      EXPECT_GT(S->Serial, Sprite(static_cast<int32_t>(i) - 1)->Serial) << "index " << i;
    }
  }
  EXPECT_EQ(Sprite(23)->FileName, "gamedata/omino_bianco.abk");
  EXPECT_EQ(Sprite(24)->FileName, "gamedata/carrello.abk");
  EXPECT_EQ(Sprite(25)->FileName, "gamedata/omino_nero.abk");
  // The enemies draw their directions on from the shuffle's last pick: a
  // generator seeded with the tick count, one output used.
  std::mt19937 Generator(Tick);
  Generator();
  // One generator serves the three enemies in turn, so a redraw for one shifts the numbers that
  // the next one gets.
  for (int32_t Index = 23; Index <= 25; ++Index) {
    int Direction;
    do {
      // The high half of output * 3 is 0, 1 or 2, and subtracting 1 gives -1, 0 or 1. An output of
      // 0x80000000 gives 1 - 1 = 0 and is drawn again. The product needs 64 bits, since it can
      // exceed 32.
      Direction = static_cast<int>((uint64_t{Generator()} * 3) >> 32) - 1;
    } while (Direction == 0);
    EXPECT_EQ(static_cast<TEnemySprite*>(Sprite(Index))->Direction, Direction) << "index " << Index;
  }
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(LiftY, 0);
  EXPECT_FALSE(InLift);
  EXPECT_EQ(DoorsLeft, 18);
  EXPECT_EQ(GameState, gsRunning);
  // A building keeps the score and the lives.
  EXPECT_EQ(Score, 9u);
  EXPECT_EQ(Lives, 2);
}

TEST_F(BuildingTest, TheLastDoorOfASecondBuildingLeadsToAThirdWithScoreAndLivesCarriedOver) {
  // With 18 equal lines the shuffle cannot affect which command a door gets.
  WriteLevelFile(std::vector<std::string>(18, "true"));
  SetTickSource([] { return 77u; });
  Score = 500;
  Lives = 1;
  DoorsLeft = 0;
  GameState = gsNewGame;
  // A single pass starts the new game and builds its first building, with the score and lives
  // reset on the way.
  MainLoopPass();
  EXPECT_EQ(GameState, gsRunning);
  EXPECT_EQ(Score, 0u);
  EXPECT_EQ(Lives, 5);
  EXPECT_EQ(DoorsLeft, 18);
  EXPECT_EQ(Engine->Count, 29);

  // Values a new game would not leave, so the final checks can tell that they were carried over.
  Score = 41;
  Lives = 3;
  GameState = gsBuildLevel;
  MainLoopPass();
  EXPECT_EQ(GameState, gsRunning);
  EXPECT_EQ(DoorsLeft, 18);
  // Seventeen doors are open; the player stands before the eighteenth, 01Porta.
  for (int k = 1; k < 18; ++k) Door(k)->Opened = true;
  // Setting Opened directly does not count the doors down, so the counter is set to match.
  DoorsLeft = 1;
  TSprite* Player = Sprite(28);
  // One pixel short of the door's x of 48, because the player takes a step in the coming frame. At
  // y 46 its feet are at 46 + 34 = 80, level with the door's bottom edge at 32 + 48.
  Player->X = 47;
  Player->Y = 46;
  KeyState()[SDLK_SPACE] = 1;
  // This pass opens the door and only requests the next building. The old sprites still stand
  // afterwards, which is why the door can be examined.
  MainLoopPass();
  EXPECT_TRUE(Door(0)->Opened);
  EXPECT_EQ(DoorsLeft, 0);
  EXPECT_EQ(GameState, gsBuildLevel);

  // The requested building is made here, with its doors closed and the count back at 18.
  MainLoopPass();
  EXPECT_EQ(GameState, gsRunning);
  EXPECT_EQ(DoorsLeft, 18);
  ASSERT_EQ(Engine->Count, 29);
  for (int k = 0; k < 18; ++k) EXPECT_FALSE(Door(k)->Opened) << "door " << k;
  EXPECT_EQ(Score, 41u);
  EXPECT_EQ(Lives, 3);
}

TEST_F(BuildingTest, EveryBuildingReadsTheLevelFileAnew) {
  // This seed keeps the lines in file order, so door k has line k in both buildings.
  SetTickSource([] { return FirstLineSeed(18); });
  WriteLevelFile(Numbered(18, "door"));
  BuildLevel();
  EXPECT_EQ(Door(0)->Command, "door 0");
  std::vector<std::string> Changed = Numbered(18, "door");
  // The tab and the spaces must reach the door's Command untouched, so the line may not be
  // trimmed.
  Changed[0] = "\t changed ";
  WriteLevelFile(Changed);
  BuildLevel();
  EXPECT_EQ(Door(0)->Command, "\t changed ");
  EXPECT_EQ(Door(17)->Command, "door 17");
}

}  // namespace
