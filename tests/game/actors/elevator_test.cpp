#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/charset.h"
#include "engine/sprite_bank.h"
#include "engine/sprite_engine.h"
#include "game/actors/ascensore.h"
#include "game/actors/porta_ascensore.h"
#include "game/building/building_globals.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"
#include "tests/support/game/player_fixtures.h"

namespace {

// Closed, between, open.
const std::vector<uint32_t> DoorColours = {0xFF0000, 0x00FF00, 0x0000FF};

class ElevatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteSolidCellsBank("ascensore.abk", 64, 64, {0x808080});
    WriteSolidCellsBank("porta_ascensore.abk", 64, 64, DoorColours);
    ScrollX = 0;
    LiftY = 0;
    InLift = false;
  }
  void TearDown() override {
    ScrollX = 0;
    InLift = false;
    EngineTest::TearDown();
  }

  TAscensore* AddCabin() {
    return static_cast<TAscensore*>(
        Engine->AddSprite(std::make_unique<TAscensore>(), "19Ascensore"));
  }

  // The cabin and the three lift doors, added as the building adds them.
  void AddElevator() {
    AddCabin();
    for (int Floor = 0; Floor < 3; ++Floor) {
      Doors[static_cast<std::size_t>(Floor)] =
          Engine->AddSprite(std::make_unique<TPortaAscensore>(16 + 80 * Floor),
                            std::to_string(20 + Floor) + "PortaAscensore");
    }
  }

  std::array<TSprite*, 3> Doors{};
};

struct DoorRow {
  int FirstFrame, LastFrame;
  int Cell;
  int8_t Anim;  // 1 opening or open, 2 closing or closed
};

// Steps the engine from frame 1 and checks doors against rows of frame ranges;
// the doors stand in sight, at play-area x 284, and are drawn over the cabin.
void ExpectDoorTimeline(const std::vector<TSprite*>& Watched, const std::vector<DoorRow>& Table) {
  int Frame = 0;
  for (const DoorRow& R : Table) {
    while (Frame < R.LastFrame) {
      Engine->Update();
      ++Frame;
      if (Frame < R.FirstFrame) continue;
      for (TSprite* Door : Watched) {
        ASSERT_EQ(Door->Text.size(), 1u);
        EXPECT_EQ(CellIndexOf(Door->Text[0]), R.Cell)
            << "door at " << Door->Y << ", frame " << Frame;
        EXPECT_EQ(Door->AnimIndex, R.Anim) << "door at " << Door->Y << ", frame " << Frame;
        EXPECT_EQ(PixelRgb(Screen, 300, static_cast<int>(Door->Y) + 32),
                  AsShown(Screen, DoorColours[static_cast<std::size_t>(R.Cell)]))
            << "door at " << Door->Y << ", frame " << Frame;
      }
    }
  }
}

TEST_F(ElevatorTest, CabinSetsLiftYBeforeItsBankIsLoaded) {
  LiftY = 55;
  ScrollX = -100;
  TAscensore Cabin;
  EXPECT_EQ(LiftY, 0);
  EXPECT_EQ(Cabin.X, 284);
  EXPECT_EQ(Cabin.Y, 0);
  EXPECT_EQ(Cabin.Z, 20);
  EXPECT_EQ(Cabin.Width, 64);
  EXPECT_EQ(Cabin.Height, 64);
  // Its magenta pixels are see-through.
  EXPECT_TRUE(Cabin.Image->flags & SDL_SRCCOLORKEY);
  EXPECT_TRUE(Cabin.GoingDown);
  EXPECT_EQ(Cabin.Wait, 0);
  LiftY = 55;
  std::filesystem::remove("gamedata/ascensore.abk");
  EXPECT_THROW(TAscensore(), BankError);
  EXPECT_EQ(LiftY, 0);
}

TEST_F(ElevatorTest, CabinRunsItsCourse) {
  struct Row {
    int FirstFrame, LastFrame;
    double FirstY;
    int Step;
  };
  const Row Table[] = {
      {1, 95, 1, +1},        // down from 0, through 16 without stopping
      {96, 346, 96, 0},      // stop
      {347, 425, 97, +1},    //
      {426, 676, 176, 0},    // stop
      {677, 677, 177, 0},    // turn
      {678, 757, 176, -1},   // up through 176 without stopping
      {758, 1008, 96, 0},    // stop
      {1009, 1087, 95, -1},  //
      {1088, 1338, 16, 0},   // stop
      {1339, 1339, 15, 0},   // turn
      {1340, 1419, 16, +1},  // down through 16 without stopping
      {1420, 1420, 96, 0},   // the course of frames 96 to 1419 begins again
  };
  ScrollX = -64;
  TAscensore* Cabin = AddCabin();
  // The cabin's y after each frame, and the LiftY it published in it; frame 1 first.
  std::vector<double> Course, Published;
  for (int Frame = 1; Frame <= 1420 + 1324; ++Frame) {
    Engine->Update();
    Course.push_back(Cabin->Y);
    Published.push_back(LiftY);
  }
  EXPECT_EQ(Cabin->X, 320);
  for (const Row& R : Table) {
    for (int Frame = R.FirstFrame; Frame <= R.LastFrame; ++Frame) {
      EXPECT_EQ(Course[static_cast<std::size_t>(Frame - 1)],
                R.FirstY + R.Step * (Frame - R.FirstFrame))
          << "frame " << Frame;
    }
  }
  for (int Frame = 1420; Frame < 1420 + 1324; ++Frame) {
    EXPECT_EQ(Course[static_cast<std::size_t>(Frame - 1)],
              Course[static_cast<std::size_t>(Frame - 1 - 1324)])
        << "frame " << Frame;
  }
  // LiftY is where the cabin was drawn in the previous frame.
  EXPECT_EQ(Published[0], 0);
  for (std::size_t Frame = 2; Frame <= Course.size(); ++Frame) {
    ASSERT_EQ(Published[Frame - 1], Course[Frame - 2]) << "frame " << Frame;
  }
}

TEST_F(ElevatorTest, CabinMovesOnWhenItsWaitPasses250) {
  struct Row {
    bool GoingDown;
    double Y;
    int32_t Wait;
    double ExpectedY;
    int32_t ExpectedWait;
    bool ExpectedGoingDown;
  };
  for (const Row& R : {Row{true, 96, 249, 96, 250, true}, Row{true, 96, 250, 97, 0, true},
                       Row{true, 176, 249, 176, 250, true}, Row{true, 176, 250, 177, 0, false},
                       Row{false, 96, 249, 96, 250, false}, Row{false, 96, 250, 95, 0, false},
                       Row{false, 16, 250, 15, 0, true}, Row{true, 16, 0, 17, 0, true},
                       Row{false, 176, 0, 175, 0, false}}) {
    Engine->ClearSprites();
    TAscensore* Cabin = AddCabin();
    Cabin->GoingDown = R.GoingDown;
    Cabin->Y = R.Y;
    Cabin->Wait = R.Wait;
    Engine->Update();
    const auto Where = testing::Message() << (R.GoingDown ? "down" : "up") << " at " << R.Y
                                          << " after waiting " << R.Wait;
    EXPECT_EQ(Cabin->Y, R.ExpectedY) << Where;
    EXPECT_EQ(Cabin->Wait, R.ExpectedWait) << Where;
    EXPECT_EQ(Cabin->GoingDown, R.ExpectedGoingDown) << Where;
  }
}

TEST_F(ElevatorTest, EveryLiftDoorOpensAndClosesOnceAtTheStart) {
  ScrollX = -100;
  AddElevator();
  for (TSprite* Door : Doors) {
    EXPECT_EQ(Door->X, 284);
    EXPECT_EQ(Door->Z, 30);
    EXPECT_EQ(Door->Width, 64);
    EXPECT_EQ(Door->Height, 64);
    // Its magenta pixels are see-through.
    EXPECT_TRUE(Door->Image->flags & SDL_SRCCOLORKEY);
  }
  // The cabin passes the top door in frame 16, while that door is closing.
  ExpectDoorTimeline({Doors.begin(), Doors.end()},
                     {{1, 5, 0, 1}, {6, 10, 1, 1}, {11, 15, 2, 2}, {16, 20, 1, 2}, {21, 95, 0, 2}});
  for (TSprite* Door : Doors) EXPECT_EQ(Door->X, 284);
}

TEST_F(ElevatorTest, TheCabinAndTheLiftDoorsMoveWithTheBuilding) {
  AddElevator();
  TSprite* Cabin = Engine->List->GetSprite(0);
  // ScrollX as the player leaves it before each frame.
  for (const double Scroll : {-1.0, -2.0, -272.0, -271.0, -513.0, 1.0, 0.0}) {
    ScrollX = Scroll;
    Engine->Update();
    EXPECT_EQ(Cabin->X, 384 + Scroll) << "ScrollX " << Scroll;
    for (TSprite* Door : Doors) EXPECT_EQ(Door->X, 384 + Scroll) << "ScrollX " << Scroll;
  }
  // Drawn there: the closed door at 176 covers x 112 to 175 of the play area.
  ScrollX = -272;
  for (int Frame = 1; Frame <= 30; ++Frame) Engine->Update();
  for (const int X : {112, 175}) {
    EXPECT_EQ(PixelRgb(Screen, X, 200), AsShown(Screen, DoorColours[0])) << "x " << X;
  }
}

TEST_F(ElevatorTest, MiddleDoorOpensTheFrameAfterTheCabinArrives) {
  ScrollX = -100;
  AddElevator();
  ExpectDoorTimeline({Doors[1]}, {{21, 96, 0, 2},
                                  {97, 100, 0, 1},
                                  {101, 105, 1, 1},
                                  {106, 347, 2, 1},
                                  {348, 350, 2, 2},
                                  {351, 355, 1, 2},
                                  {356, 758, 0, 2}});
}

TEST_F(ElevatorTest, BottomDoorDoesNotReopenAfterTheTurn) {
  ScrollX = -100;
  AddElevator();
  // The cabin turns at 177 in frame 677 and is back at 176 in frame 678: the
  // door sees LiftY 176 again in frame 679, while it is closing.
  ExpectDoorTimeline({Doors[2]}, {{21, 426, 0, 2},
                                  {427, 430, 0, 1},
                                  {431, 435, 1, 1},
                                  {436, 677, 2, 1},
                                  {678, 680, 2, 2},
                                  {681, 685, 1, 2},
                                  {686, 1400, 0, 2}});
}

TEST_F(ElevatorTest, LiftSoundPlaysAtEachDoorChangeOnlyWhileRiding) {
  LoadGameSounds();
  // Frame -> lift sounds started in it: the three doors closing at the start,
  // then each door that opens or starts closing on the cabin's way.
  const std::map<int, std::vector<int>> WhileRiding = {{11, {4, 4, 4}}, {97, {4}},   {348, {4}},
                                                       {427, {4}},      {678, {4}},  {759, {4}},
                                                       {1010, {4}},     {1089, {4}}, {1340, {4}}};
  for (const bool Riding : {false, true}) {
    Engine->ClearSprites();
    LiftY = 0;
    InLift = Riding;
    AddElevator();
    for (int Frame = 1; Frame <= 1420; ++Frame) {
      const int8_t Before = Engine->Channel;
      Engine->Update();
      const auto Expected = WhileRiding.find(Frame);
      EXPECT_EQ(SlotsPlayedSince(Before),
                Riding && Expected != WhileRiding.end() ? Expected->second : std::vector<int>{})
          << (Riding ? "riding" : "not riding") << ", frame " << Frame;
    }
  }
}

}  // namespace
