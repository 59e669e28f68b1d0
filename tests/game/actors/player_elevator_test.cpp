#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/actors/ascensore.h"
#include "game/actors/player_sprite.h"
#include "game/building/building_globals.h"
#include "tests/support/game/player_fixtures.h"

namespace {

class PlayerElevatorTest : public PlayerTest {
 protected:
  // The cabin alone until 20 frames before BoardingFrame, then with the player
  // walking right in the scroll band on the middle floor, ScrollX such that the
  // cabin stands at x 112 in frame BoardingFrame. Frames count from the cabin's first.
  TPlayerSprite* AddCabinAndPlayer(int BoardingFrame) {
    Cabin =
        static_cast<TAscensore*>(Engine->AddSprite(std::make_unique<TAscensore>(), "00Ascensore"));
    for (Frames = 0; Frames < BoardingFrame - 21;) Step();
    ScrollX = -272 + 20;
    return AddPlayer(128, 126);
  }
  // One frame; the sounds it started are kept by frame.
  void Step() {
    const int8_t Before = Engine->Channel;
    Engine->Update();
    ++Frames;
    const std::vector<int> Slots = SlotsPlayedSince(Before);
    if (!Slots.empty()) Played[Frames] = Slots;
  }

  TAscensore* Cabin = nullptr;
  int Frames = 0;
  std::map<int, std::vector<int>> Played;
};

TEST_F(PlayerElevatorTest, BoardsAtTheMiddleStopAndLeavesAtTheBottomFloor) {
  struct Row {
    int Frame;
    bool InLift;
    double Y, ScrollX;
    int32_t Z, ExitWait;
    int8_t AnimIndex;
  };
  // The cabin stands at 96 from frame 96 to 346 and arrives at 176 in frame 426;
  // LiftY trails it by a frame. The player's first frame is 80.
  const std::vector<Row> Table = {
      {99, false, 126, -272, 50, 0, 0},
      // Boarded after the step: ScrollX has moved on.
      {100, true, 126, -273, 50, 0, 0},
      {101, true, 126, -273, 25, 0, 0},
      {118, true, 126, -273, 25, 0, 0},
      // The walk has run to the end of its cycle and rests on the standing picture.
      {119, true, 126, -273, 25, 0, 2},
      {347, true, 126, -273, 25, 0, 2},
      {348, true, 127, -273, 25, 0, 2},
      {426, true, 205, -273, 25, 0, 2},
      {427, true, 206, -273, 25, 1, 2},
      {446, true, 206, -273, 25, 20, 2},
      // The 21st frame after the cabin's arrival.
      {447, false, 206, -273, 50, 0, 2},
      {448, false, 206, -274, 50, 0, 2},
      // The standing picture ends at its next step and chains back to the walk.
      {449, false, 206, -275, 50, 0, 0},
      {500, false, 206, -326, 50, 0, 0},
  };
  TPlayerSprite* Player = AddCabinAndPlayer(100);
  KeyState()[SDLK_SPACE] = 1;
  for (const Row& R : Table) {
    while (Frames < R.Frame) Step();
    const int Frame = Frames;
    EXPECT_EQ(InLift, R.InLift) << "frame " << Frame;
    EXPECT_EQ(Player->Y, R.Y) << "frame " << Frame;
    EXPECT_EQ(ScrollX, R.ScrollX) << "frame " << Frame;
    EXPECT_EQ(Player->Z, R.Z) << "frame " << Frame;
    EXPECT_EQ(Player->ExitWait, R.ExitWait) << "frame " << Frame;
    EXPECT_EQ(Player->AnimIndex, R.AnimIndex) << "frame " << Frame;
    EXPECT_EQ(Player->X, 128) << "frame " << Frame;
    // Boarding leaves the space bar down.
    EXPECT_EQ(KeyState()[SDLK_SPACE], 1) << "frame " << Frame;
  }
  EXPECT_EQ(Player->EntryLiftY, 96);
  EXPECT_EQ(Cabin->Y, 176);
  EXPECT_EQ(Player->Direction, 1);
  // Footsteps on the middle floor and again on the bottom floor; none in the
  // cabin, though the walk ran on to its fourth picture there in frame 114.
  const std::map<int, std::vector<int>> Footsteps = {{94, {3}}, {464, {3}}, {484, {3}}};
  EXPECT_EQ(Played, Footsteps);
}

TEST_F(PlayerElevatorTest, BoardsOnlyAtAStopAtXExactly112FromAFloor) {
  struct Row {
    const char* Name;
    int BoardingFrame;  // the frame in which the cabin stands at x 112
    int SpaceFrom;      // the frame from which the space bar is held
    int UpAt;           // the frame in which the up arrow is seen, 0 for none
    uint32_t Cabin;     // the colour of the cabin's picture
    bool Boards;
  };
  constexpr uint32_t Grey = 0x808080;
  // The cabin is found by its picture: one that shows nothing is not there.
  constexpr uint32_t SeeThrough = 0xFF00FF;
  const Row Rows[] = {
      {"cabin at its stop", 200, 1, 0, Grey, true},
      // The cabin has just stopped: the ride starts from this floor all the same.
      {"cabin in the frame of its arrival", 96, 1, 0, Grey, true},
      {"cabin in the last frame of its stop", 346, 1, 0, Grey, true},
      {"cabin in the frame it moves on", 347, 1, 0, Grey, false},
      {"cabin moving past the player", 360, 1, 0, Grey, false},
      {"space bar down a frame too late", 200, 201, 0, Grey, false},
      {"player in a jump", 200, 1, 190, Grey, false},
      {"cabin see-through", 200, 1, 0, SeeThrough, false},
  };
  for (const Row& R : Rows) {
    Engine->ClearSprites();
    ReleaseAllKeys();
    InLift = false;
    LiftY = 0;
    WriteSolidCellsBank("ascensore.abk", 64, 64, {R.Cabin});
    TPlayerSprite* Player = AddCabinAndPlayer(R.BoardingFrame);
    while (Frames < R.BoardingFrame + 60) {
      KeyState()[SDLK_SPACE] = Frames + 1 >= R.SpaceFrom;
      KeyState()[SDLK_UP] = Frames + 1 == R.UpAt;
      Step();
      if (Frames == R.BoardingFrame) {
        EXPECT_EQ(Cabin->X, 112) << R.Name;
        EXPECT_EQ(InLift, R.Boards) << R.Name;
      }
    }
    EXPECT_EQ(InLift, R.Boards) << R.Name;
    EXPECT_EQ(Player->Z, R.Boards ? 25 : 50) << R.Name;
  }
}

TEST_F(PlayerElevatorTest, ASecondRideRestsOnTheStandingPictureAgainAndWaitsAnew) {
  struct Row {
    const char* Name;
    int LeftUntil;  // the left arrow is held from frame 448 to this one, then the right arrow
    bool SpaceWhileLeft;
    int BoardingFrame;
    double ScrollXAtBoarding;
    int32_t Direction;
    int8_t Walk, Stand;
  };
  // The first ride ends at the bottom floor in frame 447; the cabin stands there
  // until frame 676, and stands at x 112 when ScrollX stood at -272 at its move.
  const Row Rows[] = {
      {"straight back, walking left", 800, true, 449, -271, -1, 1, 3},
      {"back and round again, walking right", 457, false, 467, -273, 1, 0, 2},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    Engine->ClearSprites();
    ReleaseAllKeys();
    InLift = false;
    LiftY = 0;
    TPlayerSprite* Player = AddCabinAndPlayer(100);
    KeyState()[SDLK_SPACE] = 1;
    while (Frames < 447) Step();
    ASSERT_FALSE(InLift);
    ASSERT_EQ(Player->Y, 206);
    while (Frames < R.BoardingFrame) {
      const bool Left = Frames + 1 <= R.LeftUntil;
      KeyState()[SDLK_LEFT] = Left;
      KeyState()[SDLK_RIGHT] = !Left;
      KeyState()[SDLK_SPACE] = !Left || R.SpaceWhileLeft;
      Step();
      ASSERT_EQ(InLift, Frames == R.BoardingFrame) << "frame " << Frames;
    }
    EXPECT_EQ(Player->EntryLiftY, 176);
    EXPECT_EQ(ScrollX, R.ScrollXAtBoarding);
    // No arrow from here on: after the ride the walk comes back by itself.
    KeyState()[SDLK_LEFT] = 0;
    KeyState()[SDLK_RIGHT] = 0;
    // Up through 177 and 176 to the stop at 96, where the cabin arrives in frame
    // 758: the player leaves in the 21st frame after.
    while (Frames < 778) {
      Step();
      ASSERT_TRUE(InLift) << "frame " << Frames;
      // The walk has run to its end and rests on its standing picture.
      if (Frames >= 500) {
        ASSERT_EQ(Player->AnimIndex, R.Stand) << "frame " << Frames;
      }
    }
    EXPECT_EQ(Player->ExitWait, 20);
    Step();
    EXPECT_FALSE(InLift);
    EXPECT_EQ(Player->Y, 126);
    EXPECT_EQ(Player->Z, 50);
    EXPECT_EQ(Player->ExitWait, 0);
    EXPECT_EQ(Player->Direction, R.Direction);
    // The standing picture ends at its next step; the walk goes on from there.
    while (Frames < 830) {
      Step();
      if (Frames >= 784) {
        ASSERT_EQ(Player->AnimIndex, R.Walk) << "frame " << Frames;
      }
    }
    EXPECT_EQ(ScrollX, R.ScrollXAtBoarding - 51 * R.Direction);
  }
}

TEST_F(PlayerElevatorTest, NoEnemyTouchesARidingPlayer) {
  TPlayerSprite* Player = AddCabinAndPlayer(100);
  // An enemy on the player's spot whenever the player rides.
  Engine->AddSprite(std::make_unique<TPlacedEnemy>([&](TPlacedEnemy& Enemy) {
                      Enemy.X = InLift ? Player->X : -1000;
                      Enemy.Y = Player->Y;
                    }),
                    "02Enemy");
  KeyState()[SDLK_SPACE] = 1;
  while (Frames < 447) {
    Step();
    ASSERT_FALSE(Player->Dying) << "frame " << Frames;
  }
  EXPECT_FALSE(InLift);
}

}  // namespace
