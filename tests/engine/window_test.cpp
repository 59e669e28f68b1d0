/*
 * Starts SDL's video, sets screen modes and shuts everything down again through the window
 * functions, comparing their results with what SDL itself reports. Success comes back as an empty
 * optional and failure as SDL's error text. Video has to be started before a mode is set, so the
 * fixture does that for each test.
 */
#include "engine/window.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_globals.h"
#include "tests/support/platform/scoped_variable.h"
#include "tests/support/platform/temp_folder_test.h"

namespace {

// SDL's video on the dummy driver, started by the window itself.
class WindowTest : public GameDataFolderTest {
 protected:
  void SetUp() override {
    GameDataFolderTest::SetUp();
    ASSERT_EQ(StartVideo(), std::nullopt);
  }
  void TearDown() override { ResetEngineGlobals(); }
};

TEST_F(WindowTest, ThePlayAreaModeSetsTheScreenAndItsOffsetsTogether) {
  struct Row {
    const char* Name;
    TVideoMode Mode;
    int32_t OffsetX, OffsetY;
  };
  const Row Rows[] = {
      {"window at 16 bits", {320, 256, 16, 0}, 0, 0},
      {"window at 8 bits", {320, 256, 8, 0}, 0, 0},
      {"full screen at 8 bits", {640, 480, 8, SDL_FULLSCREEN}, 160, 112},
  };
  // Offsets that no row sets: each row's own must show.
  ScreenOffsetX = 7;
  ScreenOffsetY = 9;
  // The rows run one after another on the same video, so each call must replace the mode and both
  // offsets left by the one before.
  for (const Row& R : Rows) {
    ASSERT_EQ(SetPlayAreaMode(R.Mode, R.OffsetX, R.OffsetY), std::nullopt) << R.Name;
    ASSERT_EQ(Screen, SDL_GetVideoSurface()) << R.Name;
    EXPECT_EQ(Screen->w, R.Mode.Width) << R.Name;
    EXPECT_EQ(Screen->h, R.Mode.Height) << R.Name;
    EXPECT_EQ(Screen->format->BitsPerPixel, R.Mode.Depth) << R.Name;
    EXPECT_EQ(Screen->flags & SDL_FULLSCREEN, R.Mode.Flags) << R.Name;
    EXPECT_EQ(ScreenOffsetX, R.OffsetX) << R.Name;
    EXPECT_EQ(ScreenOffsetY, R.OffsetY) << R.Name;
  }
}

TEST_F(WindowTest, TheScreenModeAloneLeavesThePlayAreaWhereItWas) {
  ASSERT_EQ(SetPlayAreaMode({640, 480, 16, SDL_FULLSCREEN}, 160, 112), std::nullopt);
  // Sets a new screen without touching the offsets: 160 and 112 from the call above must survive.
  ASSERT_EQ(SetScreenMode({320, 256, 16, 0}), std::nullopt);
  ASSERT_EQ(Screen, SDL_GetVideoSurface());
  EXPECT_EQ(Screen->w, 320);
  EXPECT_EQ(ScreenOffsetX, 160);
  EXPECT_EQ(ScreenOffsetY, 112);
}

TEST_F(WindowTest, ARefusedModeGivesSdlsReasonAndNoScreen) {
  struct Row {
    const char* Name;
    std::function<std::optional<std::string>()> Set;
  };
  // The dummy driver, like every other, refuses depths outside 8 to 32.
  const Row Rows[] = {
      {"play area",
       [] {
         return SetPlayAreaMode({320, 256, 1, 0}, 0, 0);
       }},
      {"screen alone",
       [] {
         return SetScreenMode({320, 256, 1, 0});
       }},
  };
  for (const Row& R : Rows) {
    // Opens a valid screen for each row, so that the null Screen below is the work of the refused
    // call and not left over from the row before.
    ASSERT_EQ(SetPlayAreaMode({320, 256, 16, 0}, 0, 0), std::nullopt) << R.Name;
    // If the mode were accepted after all, "(none)" would fail the check below with a readable
    // message.
    const std::string Reason = R.Set().value_or("(none)");
    // rfind with position 0 tests for a prefix, so SDL may add the refused depth after it.
    EXPECT_EQ(Reason.rfind("Invalid bits per pixel", 0), 0u) << R.Name << ": " << Reason;
    EXPECT_EQ(Screen, nullptr) << R.Name;
  }
}

TEST_F(WindowTest, SetsTheCaptionWithoutAnIconTitle) {
  SetWindowCaption("Snorl at work");
  char* Title = nullptr;
  char* IconTitle = nullptr;
  // The strings belong to SDL and must not be freed here.
  SDL_WM_GetCaption(&Title, &IconTitle);
  ASSERT_NE(Title, nullptr);
  EXPECT_EQ(std::string(Title), "Snorl at work");
  EXPECT_EQ(IconTitle, nullptr);
}

TEST_F(WindowTest, TheShutdownEndsTheEngineAndSdl) {
  for (const bool WithEngine : {true, false}) {
    SCOPED_TRACE(WithEngine ? "with an engine" : "before any engine");
    ASSERT_EQ(SetPlayAreaMode({320, 256, 16, 0}, 0, 0), std::nullopt);
    if (WithEngine) Engine = std::make_unique<TSpriteEngine>();
    ShutdownEngineAndSdl();
    EXPECT_EQ(Engine, nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    // Starts video again for the next turn and so that the test ends in the state the fixture set
    // up.
    ASSERT_EQ(StartVideo(), std::nullopt);
  }
}

// Uses no fixture, because WindowTest would already have started video with a working driver.
TEST(StartVideo, GivesSdlsReasonWhenThereIsNoVideo) {
  {
    // The inner block restores the variable before SDL_Quit runs.
    const ScopedVariable Driver("SDL_VIDEODRIVER", "snorl-no-such-driver");
    EXPECT_EQ(StartVideo(), "No available video device");
  }
  SDL_Quit();
}

}  // namespace
