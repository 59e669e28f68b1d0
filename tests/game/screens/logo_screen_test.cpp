/*
 * Builds the logo screen and steps it with Engine->Update, since all its events are timed in
 * frames: the sound in 190, the flash and the visible logo from 200, the fade from 550 and the
 * switch to the introduction in 613. The tests read the sprites in the engine's list, the pixels
 * and GameState. In full screen a background sprite first draws the border, lasts one frame and
 * leaves drawing confined to the play area. The last test goes through MainLoopPass, where
 * building a screen takes a pass of its own.
 */
#include "game/screens/logo_screen.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/game_state.h"
#include "game/screens/background640x480.h"
#include "game/screens/logo.h"
#include "game/screens/thunder.h"
#include "tests/support/engine/sprites_of.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/game/screen_fixtures.h"
#include "tests/support/platform/midi_file.h"
#include "tests/support/platform/mixer_probe.h"

namespace {

// Two play-area points under the flash: one beside the logo, one on it.
constexpr int BesideX = 5, BesideY = 5;
// The logo covers x from 10 to 309 and y from 73 to 182, so 5,5 lies outside it and 160,128
// inside.
constexpr int OnLogoX = 160, OnLogoY = 128;

class LogoScreenTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    WriteLogoBanks();
  }

  // Null once the logo is gone. The cast relies on SpritesOf having picked the sprites by class
  // name.
  TLogo* Logo() const {
    const std::vector<TSprite*> Logos = SpritesOf("TLogo");
    return Logos.empty() ? nullptr : static_cast<TLogo*>(Logos.front());
  }

  // Looked up afresh at each call, because the flash comes and goes while the logo runs. A
  // negative index means that there is none.
  TThunder* Flash() const {
    const int32_t Index = Engine->FindSprite("Thunder");
    return Index < 0 ? nullptr : static_cast<TThunder*>(Engine->List->GetSprite(Index));
  }

  // Builds the screen and runs engine frames up to and including Last.
  void ShowAndRunTo(int Last) {
    // Building draws no frame, so the Update with number n is the logo's frame n.
    ShowLogoScreen();
    for (int Frame = 1; Frame <= Last; ++Frame) Engine->Update();
  }
};

TEST_F(LogoScreenTest, WindowHasTheLogoAlone) {
  // Still set as at program start: only full screen draws the border.
  BorderPending = true;
  ShowLogoScreen();
  EXPECT_EQ(GameState, gsRunning);
  ASSERT_EQ(Engine->Count, 1);
  TSprite* Logo = Engine->List->GetSprite(0);
  EXPECT_STREQ(Logo->ClassName(), "TLogo");
  EXPECT_EQ(Logo->ID, "0001Logo");
  // The logo stands in the middle of the play area: (320 - 300) / 2 is 10 and (256 - 110) / 2 is
  // 73.
  EXPECT_EQ(Logo->X, 10);
  EXPECT_EQ(Logo->Y, 73);
  EXPECT_EQ(Logo->Z, 100);
  EXPECT_EQ(Logo->Width, 300);
  EXPECT_EQ(Logo->Height, 110);
  EXPECT_FALSE(Logo->Visible);
  EXPECT_TRUE(Logo->Redraw);
  EXPECT_FALSE(Logo->AlphaOn);
  EXPECT_EQ(Logo->Alpha, 255);
  EXPECT_EQ(Logo->Image->flags & SDL_SRCCOLORKEY, 0u) << "magenta is drawn as it is";
  // Rendered once at creation.
  EXPECT_EQ(PixelRgb(Logo->Image.get(), 150, 55), AsShown(Logo->Image.get(), LogoColour));
  EXPECT_TRUE(BorderPending);

  Engine->Update();
  const SDL_Rect Clip = Screen->clip_rect;
  EXPECT_EQ(Clip.x, 0);
  EXPECT_EQ(Clip.y, 0);
  EXPECT_EQ(Clip.w, 320);
  EXPECT_EQ(Clip.h, 256);
  EXPECT_EQ(PlayAreaPixel(OnLogoX, OnLogoY), 0u) << "the logo is invisible at first";
}

TEST_F(LogoScreenTest, IdsFollowTheEnginesCounter) {
  Engine->NextSerial = 41;
  ShowLogoScreen();
  ASSERT_EQ(Engine->Count, 1);
  EXPECT_EQ(Engine->List->GetSprite(0)->Serial, 41);
  // The number in the ID is one above the serial and padded to four digits, so serial 41 gives
  // 0042.
  EXPECT_EQ(Engine->List->GetSprite(0)->ID, "0042Logo");
}

TEST_F(LogoScreenTest, FullScreenDrawsTheBorderInTheFirstFrame) {
  OpenFullScreen();
  ShowLogoScreen();
  // Cleared when the background sprite is added, before it has drawn anything, so a later build
  // does not add it again.
  EXPECT_FALSE(BorderPending);
  ASSERT_EQ(Engine->Count, 2);
  EXPECT_STREQ(Engine->List->GetSprite(0)->ClassName(), "Tbackground640x480");
  EXPECT_EQ(Engine->List->GetSprite(0)->ID, "0001bg");
  EXPECT_EQ(Engine->List->GetSprite(0)->Width, 640);
  EXPECT_EQ(Engine->List->GetSprite(0)->Height, 480);
  EXPECT_STREQ(Engine->List->GetSprite(1)->ClassName(), "TLogo");
  EXPECT_EQ(Engine->List->GetSprite(1)->ID, "0002Logo");

  Engine->Update();
  // The background is gone after its one frame, but its picture has to stay on the screen and in
  // the background buffer, so both are examined.
  ASSERT_EQ(Engine->Count, 1);
  EXPECT_STREQ(Engine->List->GetSprite(0)->ClassName(), "TLogo");
  for (SDL_Surface* Surface : {Screen, BackBuffer.get()}) {
    const SDL_Rect Clip = Surface->clip_rect;
    // The play area is centred: (640 - 320) / 2 is 160 and (480 - 256) / 2 is 112.
    EXPECT_EQ(Clip.x, 160);
    EXPECT_EQ(Clip.y, 112);
    EXPECT_EQ(Clip.w, 320);
    EXPECT_EQ(Clip.h, 256);
    struct Row {
      int X, Y;
      uint32_t Rgb;
    };
    // The points sit on both sides of the play area's corners: 159,111 is just outside and 160,112
    // just inside, 479,367 is the last point inside and 480,368 is outside again.
    for (const Row& R :
         {Row{0, 0, BorderColour}, Row{639, 479, BorderColour}, Row{159, 111, BorderColour},
          Row{160, 112, MiddleColour}, Row{479, 367, MiddleColour}, Row{480, 368, BorderColour},
          Row{320, 420, BorderColour}}) {
      // The expected colour is worked out for the surface at hand, as the two need not store
      // colours alike.
      EXPECT_EQ(PixelRgb(Surface, R.X, R.Y), AsShown(Surface, R.Rgb))
          << (Surface == Screen ? "screen" : "background buffer") << " at " << R.X << "," << R.Y;
    }
  }
}

TEST_F(LogoScreenTest, FullScreenKeepsTheFlashInsideThePlayArea) {
  OpenFullScreen();
  ShowAndRunTo(230);
  // The flash's first solid cell covers the play area; its lowest 32 rows are cut off.
  EXPECT_EQ(PlayAreaPixel(BesideX, BesideY), Shown(FlashColour(1)));
  EXPECT_EQ(PlayAreaPixel(BesideX, 255), Shown(FlashColour(1)));
  // PlayAreaPixel counts from the play area's corner, so row 256 and columns -1 and 320 are the
  // first ones outside it.
  EXPECT_EQ(PlayAreaPixel(BesideX, 256), Shown(BorderColour));
  EXPECT_EQ(PlayAreaPixel(-1, BesideY), Shown(BorderColour));
  EXPECT_EQ(PlayAreaPixel(320, BesideY), Shown(BorderColour));
}

TEST_F(LogoScreenTest, FullScreenWithTheBorderDrawnAddsTheLogoAlone) {
  OpenFullScreen();
  BorderPending = false;
  ShowLogoScreen();
  ASSERT_EQ(Engine->Count, 1);
  EXPECT_STREQ(Engine->List->GetSprite(0)->ClassName(), "TLogo");
  EXPECT_EQ(Engine->List->GetSprite(0)->ID, "0001Logo");
  Engine->Update();
  // No background sprite ran, so nothing confined drawing to the play area.
  EXPECT_EQ(Screen->clip_rect.w, 640);
  EXPECT_EQ(Screen->clip_rect.h, 480);
}

TEST_F(LogoScreenTest, BackgroundFrameIsReusableAfterTheLogo) {
  // As the player adds it after a door's program in full screen: drawing is still confined to
  // the play area, as the logo screen's frame left it, and the border must go beyond it all the
  // same.
  OpenFullScreen();
  Engine->SetClipArea(160, 112, 320, 256);
  Engine->AddSprite(std::make_unique<Tbackground640x480>(), "0000bg");
  Engine->Update();
  EXPECT_EQ(Engine->Count, 0);
  EXPECT_EQ(PixelRgb(Screen, 10, 10), Shown(BorderColour));
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 10, 10), AsShown(BackBuffer.get(), BorderColour));
  // The border was drawn outside the clip area, yet the area is in force again after the frame.
  EXPECT_EQ(Screen->clip_rect.x, 160);
  EXPECT_EQ(BackBuffer->clip_rect.y, 112);
}

TEST_F(LogoScreenTest, LightningSoundInFrame190) {
  WriteWaveFile("gamedata/lightning.wav", 1);
  Engine->LoadSound(13, "gamedata/lightning.wav");
  ASSERT_NE(Engine->Sounds[13], nullptr) << Mix_GetError();
  ShowLogoScreen();
  for (int Frame = 1; Frame <= 200; ++Frame) {
    // Channel is the one that the next sound takes, so its value before the frame tells where a
    // sound started in the frame plays.
    const int8_t Before = Engine->Channel;
    Engine->Update();
    if (Frame == 190) {
      // The channels go round: after 7 comes 0.
      EXPECT_EQ(Engine->Channel, (Before + 1) % 8) << "frame " << Frame;
      EXPECT_EQ(Mix_Playing(Before), 1) << "frame " << Frame;
    } else {
      // A channel that has not moved shows that no sound was started in this frame.
      EXPECT_EQ(Engine->Channel, Before) << "frame " << Frame;
    }
  }
}

TEST_F(LogoScreenTest, FlashFrameByFrame) {
  // The cell the flash shows in a range of logo frames; -1 while there is no flash.
  struct Row {
    int First, Last;
    int Cell;
  };
  // Cell 0 lasts 30 frames, the next ones 10 each and the last one 9: the flash is gone in frame
  // 309, which would have been its tick 110.
  const Row Rows[] = {{1, 199, -1},  {200, 229, 0}, {230, 239, 1}, {240, 249, 2},
                      {250, 259, 3}, {260, 269, 4}, {270, 279, 5}, {280, 289, 6},
                      {290, 299, 7}, {300, 308, 8}, {309, 320, -1}};
  ShowLogoScreen();
  for (const Row& R : Rows) {
    // The ranges join without gaps, so Frame is also the number of Updates so far.
    for (int Frame = R.First; Frame <= R.Last; ++Frame) {
      Engine->Update();
      TThunder* Thunder = Flash();
      const uint32_t Backdrop = 0;
      // The logo shows from frame 200 on.
      const uint32_t Logo = Frame < 200 ? Backdrop : Shown(LogoColour);
      if (R.Cell < 0) {
        EXPECT_EQ(Thunder, nullptr) << "frame " << Frame;
        EXPECT_EQ(PlayAreaPixel(BesideX, BesideY), Backdrop) << "frame " << Frame;
        EXPECT_EQ(PlayAreaPixel(OnLogoX, OnLogoY), Logo) << "frame " << Frame;
        continue;
      }
      ASSERT_NE(Thunder, nullptr) << "frame " << Frame;
      // The flash is moved in the frame that adds it, so frame 200 is already its tick 1.
      EXPECT_EQ(Thunder->Tick, Frame - 199) << "frame " << Frame;
      // Cell 0 shows nothing of its own: the backdrop and the logo are seen through it.
      if (R.Cell == 0) {
        EXPECT_EQ(PlayAreaPixel(BesideX, BesideY), Backdrop) << "frame " << Frame;
        EXPECT_EQ(PlayAreaPixel(OnLogoX, OnLogoY), Logo) << "frame " << Frame;
      } else {
        EXPECT_EQ(PlayAreaPixel(BesideX, BesideY), Shown(FlashColour(R.Cell))) << "frame " << Frame;
        EXPECT_EQ(PlayAreaPixel(OnLogoX, OnLogoY), Shown(FlashColour(R.Cell))) << "frame " << Frame;
      }
    }
  }
}

TEST_F(LogoScreenTest, FlashIsAddedMovedAndDrawnInFrame200) {
  ShowAndRunTo(200);
  TThunder* Thunder = Flash();
  ASSERT_NE(Thunder, nullptr);
  EXPECT_STREQ(Thunder->ClassName(), "TThunder");
  EXPECT_EQ(Engine->Count, 2);
  // With a Z of 999 against the logo's 100, the flash comes later in the list and is drawn over
  // the logo.
  EXPECT_EQ(Engine->List->GetSprite(1), Thunder);
  EXPECT_EQ(Thunder->Tick, 1);
  EXPECT_EQ(Thunder->Z, 999);
  EXPECT_EQ(Thunder->Width, 320);
  EXPECT_EQ(Thunder->Height, 288);
  EXPECT_TRUE(Thunder->Redraw);
  EXPECT_TRUE(Thunder->Transparent);
  // Drawn: its rectangle is the play area it covered, cut at the window's bottom.
  EXPECT_EQ(Thunder->LastRect.w, 320);
  EXPECT_EQ(Thunder->LastRect.h, 256);
  EXPECT_TRUE(Logo()->Visible);
}

TEST_F(LogoScreenTest, FadeFrameByFrame) {
  struct Row {
    int Frame;
    bool AlphaOn;
    uint8_t Alpha;
    int32_t FadeLevel;
  };
  // From frame 551 on FadeLevel falls by 5 a frame and Alpha is 256 + FadeLevel: -5 gives 251 and
  // -125 gives 131. In frame 550 the level is still 0 and Alpha stays at 255. From frame 600 on
  // both hold, at -250 and 6.
  const Row Rows[] = {{549, false, 255, 0},  {550, true, 255, 0},   {551, true, 251, -5},
                      {552, true, 246, -10}, {553, true, 241, -15}, {575, true, 131, -125},
                      {599, true, 11, -245}, {600, true, 6, -250},  {601, true, 6, -250},
                      {612, true, 6, -250}};
  ShowLogoScreen();
  int Frame = 0;
  for (const Row& R : Rows) {
    // The count goes on from row to row, so the rows have to stand in rising order of frames.
    while (Frame < R.Frame) {
      Engine->Update();
      ++Frame;
    }
    TLogo* Sprite = Logo();
    ASSERT_NE(Sprite, nullptr) << "frame " << R.Frame;
    EXPECT_EQ(Sprite->Tick, R.Frame);
    EXPECT_EQ(Sprite->AlphaOn, R.AlphaOn) << "frame " << R.Frame;
    EXPECT_EQ(Sprite->Alpha, R.Alpha) << "frame " << R.Frame;
    EXPECT_EQ(Sprite->FadeLevel, R.FadeLevel) << "frame " << R.Frame;
  }
}

TEST_F(LogoScreenTest, FadeBlendsOnceOverTheBackdrop) {
  // Every fade frame restores under the logo first: the same alpha gives the same pixel.
  ShowAndRunTo(601);
  const uint32_t Blended = PlayAreaPixel(OnLogoX, OnLogoY);
  EXPECT_NE(Blended, Shown(LogoColour));
  // Alpha is 6 in this frame as in the one before, so a changed pixel would mean that the logo was
  // blended over its own last picture.
  Engine->Update();
  EXPECT_EQ(PlayAreaPixel(OnLogoX, OnLogoY), Blended);
}

TEST_F(LogoScreenTest, LastFrameSwitchesToTheIntroduction) {
  ShowAndRunTo(612);
  EXPECT_EQ(GameState, gsRunning);
  ASSERT_NE(Logo(), nullptr);
  // This is frame 613, the logo's last.
  Engine->Update();
  EXPECT_EQ(GameState, gsIntro);
  EXPECT_EQ(Engine->Count, 0);
  EXPECT_EQ(PlayAreaPixel(OnLogoX, OnLogoY), 0u) << "the backdrop restored under the logo";
}

// What had happened when the logo was killed.
struct KillWitness {
  // Neither starting value can be taken for a result: a Kill in the last frame sees gsIntro, and
  // the output before it is empty.
  TGameState State = gsLogo;
  std::string Output = "not killed";
};

// The logo as the screen makes it, noting at its Kill the state and what it had said so far.
class TKillWatchingLogo : public TLogo {
 public:
  explicit TKillWatchingLogo(KillWitness& Seen) : TLogo(10, 73), Witness(Seen) {}
  void Kill() override {
    Witness.State = GameState;
    // GetCapturedStderr ends the capture, so a new one starts at once. What is said before the
    // Kill goes to Output, and what follows goes to the capture that the test reads after the
    // frame. A capture must therefore be running when Kill is called.
    Witness.Output = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    TLogo::Kill();
  }

 private:
  // A reference, because the test reads the values after the sprite is gone; the witness has to
  // outlive the sprite.
  KillWitness& Witness;
};

TEST_F(LogoScreenTest, LastFrameSwitchesKillsThenStartsTheTune) {
  struct Row {
    const char* Name;
    uint8_t Music;
    const char* Said;  // by the frame, after the Kill
  };
  // No snorltandry.mid here: the tune's start shows at once, as its failure message.
  const Row Rows[] = {
      {"music on", 1, "cannot play the tune snorltandry.mid"},
      {"music off", 0, ""},
  };
  for (const Row& R : Rows) {
    MusicEnabled = R.Music;
    Engine->ClearSprites();
    // The logo is added by hand here, without ShowLogoScreen, so the running state has to be set
    // as well.
    GameState = gsRunning;
    KillWitness Seen;
    Engine->AddSprite(std::make_unique<TKillWatchingLogo>(Seen), "0001Logo");
    for (int Frame = 1; Frame < 613; ++Frame) Engine->Update();
    // Still the starting value after 612 frames: the Kill has not come early.
    EXPECT_EQ(Seen.Output, "not killed") << R.Name;
    ::testing::internal::CaptureStderr();
    Engine->Update();
    const std::string Said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Seen.State, gsIntro) << R.Name << ": the state switches before the Kill";
    EXPECT_EQ(Seen.Output, "") << R.Name << ": the tune starts after the Kill";
    // An empty text is found in every string, so silence needs a comparison of its own.
    if (*R.Said) {
      EXPECT_NE(Said.find(R.Said), std::string::npos) << R.Name << ": " << Said;
    } else {
      EXPECT_EQ(Said, "") << R.Name;
    }
    EXPECT_EQ(GameState, gsIntro) << R.Name;
    EXPECT_EQ(Engine->Count, 0) << R.Name;
  }
}

TEST_F(LogoScreenTest, TuneStartsInTheLastFrameAndRepeats) {
  WriteShortTune("snorltandry.mid");
  // The probe is set up before the first frame, so it covers all 612 frames that must be silent.
  MixerOutputProbe Probe;
  ShowAndRunTo(612);
  EXPECT_EQ(Probe.FirstSoundFrame(), -1) << "silent before the last frame";
  Engine->Update();
  // The short tune sounds once a second: a second burst means it began again.
  EXPECT_TRUE(WaitForMixer([&] { return Probe.Bursts() >= 2; }, 20)) << Probe.Bursts();
}

TEST_F(LogoScreenTest, IntroductionIsBuiltInTheNextPass) {
  // The pass after the logo's last frame builds the introduction, which needs the font.
  WriteFontBank();
  // gsLogo asks the next pass to build the logo screen; the build then sets gsRunning, and the
  // passes after it run frames.
  GameState = gsLogo;
  MainLoopPass();
  ASSERT_NE(Logo(), nullptr);
  EXPECT_EQ(Logo()->Tick, 0) << "the pass that builds the screen draws no frame";
  for (int Frame = 1; Frame <= 613; ++Frame) {
    MainLoopPass();
    // Frame 613 only sets gsIntro. The introduction is built by the pass after it, so the engine
    // is empty in between.
    ASSERT_EQ(GameState, Frame < 613 ? gsRunning : gsIntro) << "frame " << Frame;
  }
  EXPECT_EQ(Engine->Count, 0);
  MainLoopPass();
  ASSERT_EQ(Engine->Count, 1);
  EXPECT_STREQ(Engine->List->GetSprite(0)->ClassName(), "TIntro");
  EXPECT_EQ(GameState, gsRunning);
}

}  // namespace
