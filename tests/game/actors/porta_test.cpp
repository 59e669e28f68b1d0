/*
 * Checks how a door sprite picks its bank from its y, follows ScrollX with its x and changes its
 * picture once Opened is set. The fixture writes one bank per floor from solid colours, so a
 * single pixel of Screen tells both the floor and the state. Some tests run doors through the
 * engine, others construct them directly and call Move themselves.
 */
#include "game/actors/porta.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/sprite_engine.h"
#include "game/building/building_globals.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"

namespace {

// The closed picture looks the same in the three banks, so only an open door reveals its floor.
constexpr uint32_t Closed = 0x0000FF;

// Each floor's bank has its own open picture, so a pixel tells which bank shows.
uint32_t OpenColour(int Floor) { return CellColour(10 + Floor); }

class PortaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int Floor = 0; Floor < 3; ++Floor) {
      // The order of the colours matters: the first cell is the closed picture and the second the
      // open one.
      WriteSolidCellsBank("porta" + std::to_string(Floor) + ".abk", 32, 48,
                          {Closed, OpenColour(Floor)});
    }
    WriteSolidCellsBank("standin.abk", 32, 32, {0x00FF00});
    // ScrollX is a global that outlives a test, and door positions depend on it.
    ScrollX = 0;
  }
};

TEST_F(PortaTest, TheFloorsYChoosesTheBank) {
  struct Row {
    double DoorY;
    const char* FileName;
    int Floor;
  };
  for (const Row& R : {Row{32, "gamedata/porta0.abk", 0}, Row{112, "gamedata/porta1.abk", 1},
                       Row{192, "gamedata/porta2.abk", 2}}) {
    Engine->ClearSprites();
    auto* Door = static_cast<TPorta*>(
        Engine->AddSprite(std::make_unique<TPorta>("true", 48, R.DoorY), "01Porta"));
    EXPECT_EQ(Door->FileName, R.FileName);
    EXPECT_EQ(Door->Width, 32);
    EXPECT_EQ(Door->Height, 48);
    EXPECT_EQ(Door->Z, 10);
    // The door has to be open before the update, since the closed colour would not tell the banks
    // apart.
    Door->Opened = true;
    Engine->Update();
    // The middle of the 32 by 48 door: for y 32 this is the pixel at 64, 56.
    EXPECT_EQ(PixelRgb(Screen, 48 + 16, static_cast<int>(R.DoorY) + 24),
              AsShown(Screen, OpenColour(R.Floor)))
        << "y " << R.DoorY;
  }
}

TEST_F(PortaTest, ADoorAtAnotherYIsRefusedBeforeItsBankIsRead) {
  // A refused door must not use up a serial number, so the counter is compared again at the end.
  const int32_t Before = Engine->NextSerial;
  struct Row {
    double DoorY;
    const char* Named;
  };
  // The values lie a pixel or half a pixel off a floor, or well outside the three. The space after
  // each number keeps "y 31 " from matching a longer number.
  for (const Row& R : {Row{0, "y 0 "}, Row{31, "y 31 "}, Row{33, "y 33 "}, Row{112.5, "y 112.5 "},
                       Row{191, "y 191 "}, Row{272, "y 272 "}, Row{-32, "y -32 "}}) {
    try {
      TPorta Door("true", 48, R.DoorY);
      ADD_FAILURE() << "y " << R.DoorY << " was accepted";
    } catch (const std::invalid_argument& Refusal) {
      EXPECT_NE(std::string(Refusal.what()).find(R.Named), std::string::npos) << Refusal.what();
    }
  }
  EXPECT_EQ(Engine->NextSerial, Before);
}

TEST_F(PortaTest, StandsAtScrollXPlusItsBuildingX) {
  struct Row {
    double Scroll, MapX, ExpectedX;
  };
  // The expected x is the plain sum, as in -512 + 560 = 48. Scrolls of 1 and -513, one pixel past
  // either end, are added unclamped.
  for (const Row& R :
       {Row{0, 560, 560}, Row{-512, 560, 48}, Row{-512, 48, -464}, Row{-512, 144, -368},
        Row{-512, 240, -272}, Row{1, 48, 49}, Row{-513, 752, 239}}) {
    TPorta Door("true", R.MapX, 32);
    EXPECT_EQ(Door.MapX, R.MapX);
    ScrollX = R.Scroll;
    Door.Move();
    EXPECT_EQ(Door.X, R.ExpectedX) << "ScrollX " << R.Scroll << ", building x " << R.MapX;
    ScrollX = 0;
  }
}

TEST_F(PortaTest, ShowsClosedUntilTheFrameAfterItIsOpened) {
  auto* Door = static_cast<TPorta*>(
      Engine->AddSprite(std::make_unique<TPorta>("run me", 48, 112), "01Porta"));
  EXPECT_EQ(Door->Command, "run me");
  EXPECT_FALSE(Door->Opened);
  int Frame = 0;
  // The player moves after the doors: it opens this one in frame 7, and again in 9.
  Engine->AddSprite(std::make_unique<TStandIn>("standin.abk", 32, 200, 126, 50,
                                               [&](TStandIn&) {
                                                 if (Frame == 7 || Frame == 9) Door->Opened = true;
                                               }),
                    "02PlayerSprite");
  struct Row {
    int FirstFrame, LastFrame;
    bool ShownOpen;
  };
  // The door has already moved when it is opened in frame 7, so the open picture first shows in
  // frame 8. Opening it again in frame 9 changes nothing.
  for (const Row& R : {Row{1, 7, false}, Row{8, 40, true}}) {
    for (Frame = R.FirstFrame; Frame <= R.LastFrame; ++Frame) {
      Engine->Update();
      EXPECT_EQ(Door->Text, R.ShownOpen ? "0" : " ") << "frame " << Frame;
      EXPECT_EQ(PixelRgb(Screen, 64, 136), AsShown(Screen, R.ShownOpen ? OpenColour(1) : Closed))
          << "frame " << Frame;
    }
  }
}

}  // namespace
