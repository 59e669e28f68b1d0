/*
 * Drives TEnemySprite through the engine frame by frame and checks its walk. An enemy keeps a
 * building x, MapX, and a play-area x, X, which is MapX plus the global ScrollX after each update.
 * The tests pin the order within a frame: step by Direction, turn at the building's ends, then
 * shift by 352 if the last drawn X lay beyond an edge. The start direction is drawn at random, so
 * a test seeds the generator before it makes an enemy.
 */
#include "game/actors/enemy_sprite.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/building/building_globals.h"
#include "game/main_loop/random.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"

namespace {

// Seeds whose first draws below 3 give each start direction.
constexpr uint32_t SeedWalkingRight = 4;  // draws 2
constexpr uint32_t SeedWalkingLeft = 5;   // draws 0

class EnemySpriteTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteSolidCellsBank("carrello.abk", 32, 32, CellColours(8));
    ScrollX = 0;
  }
  // ScrollX is a global that some tests change, so it is put back to 0 for whatever test runs
  // next.
  void TearDown() override {
    ScrollX = 0;
    EngineTest::TearDown();
  }

  // Seeds just before the constructor draws the direction; a draw in between could change which
  // way the enemy walks. The engine owns the sprite, and the pointer returned is only for looking
  // at it and setting its fields.
  TEnemySprite* AddEnemy(uint32_t Seed, double StartX, double StartY) {
    RandomSeed(Seed);
    return static_cast<TEnemySprite*>(Engine->AddSprite(
        std::make_unique<TEnemySprite>("carrello.abk", StartX, StartY), "24Enemy"));
  }
};

struct WalkRow {
  int Frame;
  double MapX, X;
  int8_t Direction;
};

// Steps the engine from frame 1 and checks the enemy at the frames of the table.
void ExpectWalk(TEnemySprite* Enemy, const std::vector<WalkRow>& Table) {
  // Frame runs on across the rows, so a table must list its frames in rising order. Frames between
  // two rows are stepped but not checked.
  int Frame = 0;
  for (const WalkRow& R : Table) {
    while (Frame < R.Frame) {
      Engine->Update();
      ++Frame;
    }
    EXPECT_EQ(Enemy->MapX, R.MapX) << "frame " << Frame;
    EXPECT_EQ(Enemy->X, R.X) << "frame " << Frame;
    EXPECT_EQ(Enemy->Direction, R.Direction) << "frame " << Frame;
    EXPECT_EQ(Enemy->AnimIndex, R.Direction == 1 ? 0 : 1) << "frame " << Frame;
  }
}

TEST_F(EnemySpriteTest, IsMadeAtItsStartInTheBuilding) {
  TEnemySprite* Enemy = AddEnemy(SeedWalkingRight, 200, 128);
  EXPECT_EQ(Enemy->FileName, "gamedata/carrello.abk");
  EXPECT_EQ(Enemy->MapX, 200);
  EXPECT_EQ(Enemy->X, 200);
  EXPECT_EQ(Enemy->Y, 128);
  EXPECT_EQ(Enemy->Z, 40);
  EXPECT_EQ(Enemy->Width, 32);
  EXPECT_EQ(Enemy->Height, 32);
  // Its magenta pixels are see-through.
  EXPECT_TRUE(Enemy->Image->flags & SDL_SRCCOLORKEY);
}

// The shift looks at the X of the frame before: 321 is still drawn in frame 121, and frame 122
// steps to 322 and takes off 352, which gives -30.
TEST_F(EnemySpriteTest, WalkingRightComesBackAtTheLeftEdge) {
  TEnemySprite* Enemy = AddEnemy(SeedWalkingRight, 200, 128);
  ExpectWalk(Enemy, {{1, 201, 201, 1},
                     {120, 320, 320, 1},
                     {121, 321, 321, 1},
                     {122, -30, -30, 1},
                     {123, -29, -29, 1},
                     {473, 321, 321, 1},
                     {474, -30, -30, 1},
                     {826, -30, -30, 1}});
  EXPECT_EQ(Enemy->Y, 128);
}

TEST_F(EnemySpriteTest, LapsThePlayAreaEvery352Frames) {
  TEnemySprite* Enemy = AddEnemy(SeedWalkingRight, 200, 128);
  std::vector<double> Xs;
  for (int Frame = 1; Frame <= 3 * 352; ++Frame) {
    Engine->Update();
    Xs.push_back(Enemy->X);
  }
  // A lap is 351 steps from -30 to 321 and one frame for the jump back, so every x must recur
  // exactly 352 frames later.
  for (std::size_t Frame = 1; Frame + 352 <= Xs.size(); ++Frame) {
    ASSERT_EQ(Xs[Frame + 352 - 1], Xs[Frame - 1]) << "frame " << Frame;
  }
}

// Reaching -32 flips Direction in the same frame, but that frame still shows -32; the first step
// back, to -31, comes in the next.
TEST_F(EnemySpriteTest, WalkingLeftTurnsAtTheBuildingsLeftEnd) {
  TEnemySprite* Enemy = AddEnemy(SeedWalkingLeft, 100, 208);
  ExpectWalk(Enemy, {{1, 99, 99, -1},
                     {131, -31, -31, -1},
                     {132, -32, -32, 1},
                     {133, -31, -31, 1},
                     {484, 320, 320, 1},
                     {485, 321, 321, 1},
                     {486, -30, -30, 1}});
}

TEST_F(EnemySpriteTest, WalkingRightTurnsAtTheBuildingsRightEnd) {
  // At this scroll building x 832 is drawn at 320, which is not yet beyond the edge, so the enemy
  // turns there without a shift.
  ScrollX = -512;
  TEnemySprite* Enemy = AddEnemy(SeedWalkingRight, 700, 48);
  // Where it stood in the play area with the building scrolled to its right end.
  Enemy->X = 188;
  ExpectWalk(Enemy, {{1, 701, 189, 1},
                     {131, 831, 319, 1},
                     {132, 832, 320, -1},
                     {133, 831, 319, -1},
                     {134, 830, 318, -1}});
}

TEST_F(EnemySpriteTest, OnlyAnXBeyondTheEdgesIsShifted) {
  struct Row {
    double LastX, MapX;
    int8_t Direction;
    double ExpectedMapX;
  };
  // The building stands where neither end is near, so no enemy turns.
  ScrollX = -200;
  // The limits themselves, 320 and -32, do not shift. One beyond does: 521 + 1 - 352 = 170, and
  // 167 - 1 + 352 = 518.
  for (const Row& R : {Row{320, 520, 1, 521}, Row{321, 521, 1, 170}, Row{-32, 168, -1, 167},
                       Row{-33, 167, -1, 518}}) {
    Engine->ClearSprites();
    TEnemySprite* Enemy = AddEnemy(R.Direction == 1 ? SeedWalkingRight : SeedWalkingLeft, 0, 48);
    // Both fields are set after the constructor, so that the single update starts from exactly the
    // row's state.
    Enemy->X = R.LastX;
    Enemy->MapX = R.MapX;
    Engine->Update();
    EXPECT_EQ(Enemy->MapX, R.ExpectedMapX) << "x " << R.LastX;
    EXPECT_EQ(Enemy->X, R.ExpectedMapX - 200) << "x " << R.LastX;
  }
}

// Both rules act in one frame here. Walking left, -31 steps to -32 and turns, then the shift adds
// 352 for 320, drawn at 317 with ScrollX -3. Were the shift to come first, the turn would see 320
// and not happen.
TEST_F(EnemySpriteTest, AnEnemyThatReachesAnEndAsItGoesOutOfSightTurnsAndComesBackAtOnce) {
  struct Row {
    const char* Name;
    double LastX, MapX;  // where it was drawn in the previous frame, and its building x
    int8_t Direction;
    double ScrollX;  // the building scrolled on by a pixel since
    double ExpectedMapX, ExpectedX;
    int8_t ExpectedDirection;
  };
  // The turn looks at the building x the step gives, before the shift.
  const Row Rows[] = {
      {"walking left, the building scrolling left", -33, -31, -1, -3, 320, 317, 1},
      {"walking right, the building scrolling right", 321, 831, 1, -509, 480, -29, -1},
  };
  for (const Row& R : Rows) {
    Engine->ClearSprites();
    ScrollX = R.ScrollX;
    TEnemySprite* Enemy =
        AddEnemy(R.Direction == 1 ? SeedWalkingRight : SeedWalkingLeft, R.MapX, 128);
    Enemy->X = R.LastX;
    Engine->Update();
    EXPECT_EQ(Enemy->MapX, R.ExpectedMapX) << R.Name;
    EXPECT_EQ(Enemy->X, R.ExpectedX) << R.Name;
    EXPECT_EQ(Enemy->Direction, R.ExpectedDirection) << R.Name;
    EXPECT_EQ(Enemy->AnimIndex, R.ExpectedDirection == 1 ? 0 : 1) << R.Name;
  }
}

// Each cell stands for 5 frames. Cell 5, the third step, comes up in frame 131, and after the turn
// cell 2, the third step of the other walk, stays until frame 135, so neither the step nor its
// frame count starts afresh.
TEST_F(EnemySpriteTest, TheTurnKeepsTheStepOfTheWalk) {
  TEnemySprite* Enemy = AddEnemy(SeedWalkingLeft, 100, 208);
  struct Row {
    int Frame;
    int Cell;
  };
  // The walk left shows cells 7, 6, 5, 4 and the walk right 0, 1, 2, 3; the turn
  // comes in frame 132, at the third step.
  const std::vector<Row> Table = {{1, 7},   {6, 6},   {126, 6}, {130, 6}, {131, 5},
                                  {132, 2}, {135, 2}, {136, 3}, {141, 0}, {146, 1}};
  int Frame = 0;
  for (const Row& R : Table) {
    while (Frame < R.Frame) {
      Engine->Update();
      ++Frame;
    }
    EXPECT_EQ(PixelRgb(Enemy->Image.get(), 16, 16), AsShown(Enemy->Image.get(), CellColour(R.Cell)))
        << "frame " << Frame;
  }
}

// The direction is the accepted draw less one: 0 gives -1 and 2 gives 1. Draws counts the thrown
// away ones too, so seed 1 draws 1, then 2, and ends with direction 1 after two draws.
TEST_F(EnemySpriteTest, StartDirectionIsDrawnWithoutReseeding) {
  struct Row {
    uint32_t Seed;
    uint32_t FirstDraw;
    int Draws;
    int8_t Direction;
  };
  // A draw of 1 would give direction 0: it is thrown away and drawn again.
  for (const Row& R : {Row{4, 2, 1, 1}, Row{5, 0, 1, -1}, Row{1, 1, 2, 1}, Row{3, 1, 2, -1}}) {
    RandomSeed(R.Seed);
    ASSERT_EQ(Random(3), R.FirstDraw) << "seed " << R.Seed;
    for (int Draw = 1; Draw < R.Draws; ++Draw) Random(3);
    // The number that follows the expected draws. The constructor must leave the generator at this
    // same place, so one draw too many or a new seed inside it would show as a different number.
    const uint32_t NextAfter = Random(1000000);

    RandomSeed(R.Seed);
    TEnemySprite Enemy("carrello.abk", 0, 48);
    EXPECT_EQ(Enemy.Direction, R.Direction) << "seed " << R.Seed;
    EXPECT_EQ(Random(1000000), NextAfter) << "seed " << R.Seed;
  }
}

}  // namespace
