/*
 * Runs the sprite engine one Update at a time and compares the player sprite, ScrollX, Score and
 * the sounds played with expected values at chosen frames. Input goes in through the KeyState
 * array, and results are read back from the sprite and from shared globals. With no key held the
 * player walks a pixel per frame. At x 128 ScrollX takes the step instead, until the building
 * reaches its end at 0 or -512. Expected values count frames from 1, so a test must put the sprite
 * and ScrollX in place before its first Update.
 */
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/charset.h"
#include "engine/sprite_bank.h"
#include "engine/sprite_engine.h"
#include "game/actors/player_sprite.h"
#include "game/actors/porta.h"
#include "game/building/building_globals.h"
#include "game/main_loop/game_state.h"
#include "tests/support/game/door_fixtures.h"
#include "tests/support/game/player_fixtures.h"

namespace {

using PlayerWalkTest = PlayerTest;

// The state expected once frame number Frame has been run. Rows must come in ascending frame
// order, because the stepping loop only goes forward.
struct WalkRow {
  int Frame;
  double X, ScrollX;
};

// Steps the engine frame by frame up to the table's last row, with Keys held
// from frame 1, and checks the player and ScrollX at the frames of the rows.
void ExpectWalk(TPlayerSprite* Player, const std::vector<SDLKey>& Keys,
                const std::vector<WalkRow>& Table) {
  // The entries stay at 1 after the function returns, so the keys are held through the whole
  // table.
  for (const SDLKey Key : Keys) KeyState()[Key] = 1;
  int Frame = 0;
  for (const WalkRow& R : Table) {
    // Frames between two rows are run but not checked. From row 1 to row 127, for example, this
    // makes 126 updates.
    while (Frame < R.Frame) {
      Engine->Update();
      ++Frame;
    }
    EXPECT_EQ(Player->X, R.X) << "frame " << Frame;
    EXPECT_EQ(ScrollX, R.ScrollX) << "frame " << Frame;
    // The height is fixed at 126, so the helper suits only a player that starts there and does not
    // jump.
    EXPECT_EQ(Player->Y, 126) << "frame " << Frame;
  }
}

TEST_F(PlayerWalkTest, StartsFacingRightOutOfTheElevator) {
  // Set beforehand so that the check after AddPlayer shows that creating the player clears it.
  InLift = true;
  TPlayerSprite* Player = AddPlayer(0, 126);
  EXPECT_FALSE(InLift);
  EXPECT_EQ(Player->FileName, "gamedata/Snorl_wumple.abk");
  EXPECT_EQ(Player->Width, 32);
  EXPECT_EQ(Player->Height, 34);
  EXPECT_EQ(Player->Z, 50);
  EXPECT_EQ(Player->Direction, 1);
  EXPECT_EQ(Player->AnimIndex, 0);
  EXPECT_EQ(Player->FrameDelay, 5);
  EXPECT_EQ(Player->Tick, 0);
  EXPECT_STREQ(Player->ClassName(), "TPlayerSprite");
  // Walking right shows cells 0 to 3, walking left cells 7 down to 4; each walk
  // chains to the standing picture of its direction, and back.
  struct AnimRow {
    int Anim;
    std::vector<int> Cells;
    int8_t NextAnim;
  };
  for (const AnimRow& R : {AnimRow{0, {0, 1, 2, 3}, 2}, AnimRow{1, {7, 6, 5, 4}, 3},
                           AnimRow{2, {3}, 0}, AnimRow{3, {4}, 1}}) {
    const TAnim& Anim = Player->Anims[static_cast<std::size_t>(R.Anim)];
    // LastFrame is an index, so four cells give 3. The assertion stops the test before the loop
    // below could index past the end of Frames.
    ASSERT_EQ(Anim.LastFrame + 1, static_cast<int>(R.Cells.size())) << "animation " << R.Anim;
    for (std::size_t k = 0; k < R.Cells.size(); ++k) {
      ASSERT_EQ(Anim.Frames[k].size(), 1u);
      EXPECT_EQ(CellIndexOf(Anim.Frames[k][0]), R.Cells[k]) << "animation " << R.Anim;
    }
    EXPECT_TRUE(Anim.Loop) << "animation " << R.Anim;
    EXPECT_EQ(Anim.LoopFrame, 0) << "animation " << R.Anim;
    EXPECT_TRUE(Anim.Chain) << "animation " << R.Anim;
    EXPECT_EQ(Anim.NextAnim, R.NextAnim) << "animation " << R.Anim;
  }
}

TEST_F(PlayerWalkTest, AMissingBankFailsTheCreationNamingTheFile) {
  InLift = true;
  // With the bank gone the constructor throws. InLift must still come out false, which shows that
  // it is cleared before the bank is loaded.
  std::filesystem::remove("gamedata/Snorl_wumple.abk");
  EXPECT_THROW(TPlayerSprite(0, 126), BankError);
  EXPECT_FALSE(InLift);
}

TEST_F(PlayerWalkTest, WalksRightThroughTheScrollBandToTheRightEnd) {
  TPlayerSprite* Player = AddPlayer(0, 126);
  // Direction 1 needs no key. x reaches 128 in frame 128, then ScrollX takes 512 steps and arrives
  // at -512 in frame 640. After the extra frame 641 the remaining 160 pixels end at 288 in frame
  // 801, where the player stays.
  ExpectWalk(Player, {},
             {{1, 1, 0},
              {127, 127, 0},
              {128, 128, 0},
              {129, 128, -1},
              {640, 128, -512},
              {641, 128, -513},  // one pixel past the band, for one frame
              {642, 129, -512},
              {643, 130, -512},
              {800, 287, -512},
              {801, 288, -512},
              {802, 288, -512},
              {900, 288, -512}});
}

TEST_F(PlayerWalkTest, WalksBackLeftThroughTheScrollBandToTheLeftEnd) {
  ScrollX = -512;
  TPlayerSprite* Player = AddPlayer(288, 126);
  // The mirror of the walk to the right: 160 steps from 288 to 128, 512 frames of scrolling up to
  // frame 672, one frame past the end, then 128 steps that reach 0 in frame 801.
  ExpectWalk(Player, {SDLK_LEFT},
             {{1, 287, -512},
              {159, 129, -512},
              {160, 128, -512},
              {161, 128, -511},
              {672, 128, 0},
              {673, 128, 1},  // one pixel past the band, for one frame
              {674, 127, 0},
              {800, 1, 0},
              {801, 0, 0},
              {900, 0, 0}});
  EXPECT_EQ(Player->Direction, -1);
  EXPECT_EQ(Player->AnimIndex, 1);
}

TEST_F(PlayerWalkTest, TurningBackInTheFrameAfterTheOvershootWalksTheBandAPixelOff) {
  // ScrollX has just run one pixel past the band's right end.
  ScrollX = -513;
  TPlayerSprite* Player = AddPlayer(128, 126);
  // The step outside the band leaves ScrollX past its end for one more frame,
  // so the player scrolls the building back at x 127, and the band's left end
  // has no overshoot.
  ExpectWalk(
      Player, {SDLK_LEFT},
      {{1, 127, -513}, {2, 127, -512}, {3, 127, -511}, {514, 127, 0}, {515, 126, 0}, {641, 0, 0}});
}

TEST_F(PlayerWalkTest, WithBothArrowsDownTheRightArrowWins) {
  ScrollX = -512;
  TPlayerSprite* Player = AddPlayer(200, 126);
  // Starting out facing left makes the right arrow change both values. A player already facing
  // right would pass even if neither key were read.
  Player->Direction = -1;
  Player->AnimIndex = 1;
  ExpectWalk(Player, {SDLK_LEFT, SDLK_RIGHT}, {{1, 201, -512}, {10, 210, -512}});
  EXPECT_EQ(Player->Direction, 1);
  EXPECT_EQ(Player->AnimIndex, 0);
}

TEST_F(PlayerWalkTest, OnlyAnEntryOfExactlyOneCountsAsDown) {
  // A door the player stands at in each of the two frames.
  const TPorta* Doors[] = {AddDoor("true", 101), AddDoor("true", 102)};
  TPlayerSprite* Player = AddPlayer(100, 126);
  // Both values are nonzero, so a plain truth test on the entry would take them for a pressed key.
  for (const Uint8 Entry : {2, 255}) {
    KeyState()[SDLK_LEFT] = Entry;
    KeyState()[SDLK_UP] = Entry;
    KeyState()[SDLK_SPACE] = Entry;
    Engine->Update();
    EXPECT_EQ(Player->Direction, 1) << "entry " << int(Entry);
    EXPECT_FALSE(Player->Jumping) << "entry " << int(Entry);
    EXPECT_EQ(KeyState()[SDLK_SPACE], Entry) << "entry " << int(Entry);
  }
  // Two steps right from 100: the left arrow's entry had no effect in either frame.
  EXPECT_EQ(Player->X, 102);
  for (const TPorta* Door : Doors) EXPECT_FALSE(Door->Opened) << "door at " << Door->X;
}

TEST_F(PlayerWalkTest, ATurnShowsTheOtherWalkAtTheSameStep) {
  TPlayerSprite* Player = AddPlayer(100, 126);
  // With a FrameDelay of 5, seven frames are one full cell plus two ticks, hence Frame 1 and
  // FrameTick 2.
  for (int Frame = 1; Frame <= 7; ++Frame) Engine->Update();
  EXPECT_EQ(Player->Frame, 1);
  EXPECT_EQ(Player->FrameTick, 2);
  KeyState()[SDLK_LEFT] = 1;
  // The turn swaps the animation but keeps Frame, and FrameTick goes on from 2 to 3. Restarting
  // the walk would put Frame back to 0.
  Engine->Update();
  EXPECT_EQ(Player->AnimIndex, 1);
  EXPECT_EQ(Player->Frame, 1);
  EXPECT_EQ(Player->FrameTick, 3);
  // The second cell of the left walk: cell 6.
  EXPECT_EQ(CellIndexOf(Player->Text[0]), 6);
  // Seven steps right to 107, then one step left in the frame of the turn.
  EXPECT_EQ(Player->X, 106);
}

TEST_F(PlayerWalkTest, AFootstepEveryTwentyFramesWhileWalkingAlsoOnTheSpot) {
  ScrollX = -512;
  TPlayerSprite* Player = AddPlayer(250, 126);
  for (int Frame = 1; Frame <= 200; ++Frame) {
    // The channel is noted before the update so that only sounds started in this frame are
    // counted.
    const int8_t Before = Engine->Channel;
    Engine->Update();
    // Four cells of five frames make a cycle of 20. The last cell comes up after 3 * 5 = 15
    // frames, and the footstep sounds in that frame.
    const bool Step = Frame % 20 == 15;
    EXPECT_EQ(SlotsPlayedSince(Before), Step ? std::vector<int>{3} : std::vector<int>{})
        << "frame " << Frame;
    if (Step) {
      EXPECT_EQ(Player->Frame, 3) << "frame " << Frame;
      EXPECT_EQ(Player->FrameTick, 0) << "frame " << Frame;
    }
  }
  // x 288 is reached in frame 38, so the later footsteps all come from walking on the spot.
  EXPECT_EQ(Player->X, 288);
}

TEST_F(PlayerWalkTest, AJumpRisesAndFallsFortySixPixelsWithoutFootsteps) {
  struct JumpRow {
    int Frame;
    double Y;
    bool Jumping;
    int8_t JumpTick;
  };
  struct Row {
    const char* Name;
    bool HoldUp;
    std::vector<JumpRow> Table;
  };
  // The rise takes 46 frames and the fall another 46, one pixel each: y is 80 at tick 46 and back
  // to 126 in frame 92, where JumpTick returns to 0. With the key held the second jump lands in
  // frame 2 * 92 = 184.
  const Row Rows[] = {
      {"up pressed once",
       false,
       {{1, 125, true, 1},
        {45, 81, true, 45},
        {46, 80, true, 46},
        {47, 81, true, 47},
        {91, 125, true, 91},
        {92, 126, false, 0},
        {93, 126, false, 0},
        {200, 126, false, 0}}},
      {"up held: the next jump starts in the next frame",
       true,
       {{92, 126, false, 0}, {93, 125, true, 1}, {138, 80, true, 46}, {184, 126, false, 0}}},
  };
  for (const Row& R : Rows) {
    // Each row needs a fresh player, released keys and an unscrolled building, or the first row's
    // state would carry into the second.
    Engine->ClearSprites();
    ReleaseAllKeys();
    ScrollX = 0;
    TPlayerSprite* Player = AddPlayer(0, 126);
    int Frame = 0;
    for (const JumpRow& J : R.Table) {
      while (Frame < J.Frame) {
        // Frame still counts the finished updates here, so 0 means the first one. Without HoldUp
        // the key is down for that update only.
        KeyState()[SDLK_UP] = R.HoldUp || Frame == 0 ? 1 : 0;
        const int8_t Before = Engine->Channel;
        Engine->Update();
        ++Frame;
        // The landing frame is left out, since Jumping is already false when it has been run.
        if (Player->Jumping) {
          EXPECT_EQ(SlotsPlayedSince(Before), std::vector<int>{}) << R.Name << ", frame " << Frame;
        }
      }
      EXPECT_EQ(Player->Y, J.Y) << R.Name << ", frame " << Frame;
      EXPECT_EQ(Player->Jumping, J.Jumping) << R.Name << ", frame " << Frame;
      EXPECT_EQ(Player->JumpTick, J.JumpTick) << R.Name << ", frame " << Frame;
      // The walk goes on during the jump.
      EXPECT_EQ(Player->X, std::min(Frame, 128)) << R.Name << ", frame " << Frame;
      EXPECT_EQ(ScrollX, -std::max(Frame - 128, 0)) << R.Name << ", frame " << Frame;
    }
  }
}

TEST_F(PlayerWalkTest, AJumpInTheScrollBandKeepsTheBuildingScrolling) {
  ScrollX = -100;
  TPlayerSprite* Player = AddPlayer(128, 126);
  KeyState()[SDLK_UP] = 1;
  Engine->Update();
  KeyState()[SDLK_UP] = 0;
  for (int Frame = 2; Frame <= 92; ++Frame) {
    Engine->Update();
    // The jump's first frame ran before the loop, so ScrollX is already at -101 on entry and ends
    // at -192, still inside the band.
    ASSERT_EQ(ScrollX, -100 - Frame) << "frame " << Frame;
    ASSERT_EQ(Player->X, 128) << "frame " << Frame;
  }
  EXPECT_EQ(Player->Y, 126);
  EXPECT_FALSE(Player->Jumping);
}

TEST_F(PlayerWalkTest, ScoresOneInEveryFiftiethFrameOfItsLifeFallingIncluded) {
  Lives = 3;
  TPlayerSprite* Player = AddPlayer(50, 46);
  // Falling from the top floor: the sprite goes in its 123rd frame, and its
  // successor counts its own frames from 0.
  Player->Dying = true;
  Player->RespawnY = 46;
  // Rows sit on both sides of each change. Frame 150 stays at 2 because the first sprite's count
  // is gone; the successor reaches its fiftieth frame at 122 + 50 = 172.
  const std::map<int, uint32_t> Table = {{1, 0},   {49, 0},  {50, 1},  {99, 1},  {100, 2},
                                         {122, 2}, {123, 2}, {150, 2}, {171, 2}, {172, 3}};
  for (int Frame = 1; Frame <= 172; ++Frame) {
    Engine->Update();
    const auto Row = Table.find(Frame);
    if (Row != Table.end()) {
      EXPECT_EQ(Score, Row->second) << "frame " << Frame;
    }
  }
  // The fall costs one life.
  EXPECT_EQ(Lives, 2);
}

}  // namespace
