#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/init_game.h"
#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "game/records/settings.h"
#include "tests/game_x11/game_window.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/icon_bitmap.h"
#include "tests/support/game/game_globals.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/platform/temp_folder_test.h"
#include "tests/support/x11/child_process.h"

namespace {

// The game's start-up on the test program's own X server: what the window manager sees.
class InitGameWindowTest : public GameDataFolderTest {
 protected:
  void TearDown() override { ResetGameGlobals(); }
};

// The window's name, class and hints as xprop reads them from the X server, and its
// _NET_WM_ICON as one line of numbers.
std::string WindowProperties() {
  const std::string Window = GameWindowId();
  if (Window.empty()) return "no window: " + std::string(SDL_GetError());
  return RunProcess({"xprop", "-id", Window, "-f", "_NET_WM_ICON", "32c", " = $0+\\n", "WM_NAME",
                     "WM_CLASS", "WM_HINTS", "_NET_WM_ICON"},
                    std::chrono::seconds(10))
      .Output;
}

// The _NET_WM_ICON line that WriteIconBitmap's picture gives: 32 by 32, one opaque colour.
std::string IconLine() {
  std::string Line = "_NET_WM_ICON(CARDINAL) = 32, 32";
  for (int I = 0; I < 32 * 32; ++I) Line += ", " + std::to_string(0xFF000000u | IconBitmapColour);
  return Line + "\n";
}

TEST_F(InitGameWindowTest, WindowTakesTheIconClassCaptionAndInput) {
  struct Row {
    const char* Name;
    uint8_t FullScreen;
    bool IconFile;
    bool IconSet;
  };
  const Row Rows[] = {
      {"window with icon.bmp", 0, true, true},
      {"window without icon.bmp", 0, false, false},
      {"full screen", 1, true, false},
  };
  const std::string Caption = Descramble(DescrambleKey, WindowCaption);
  for (const Row& R : Rows) {
    std::filesystem::remove("icon.bmp");
    if (R.IconFile) {
      ASSERT_NO_FATAL_FAILURE(WriteIconBitmap("icon.bmp")) << R.Name;
    }
    WriteFileBytes(SettingsFileName, std::string{static_cast<char>(R.FullScreen), 16, 1});
    InitGame();
    ASSERT_NE(Engine, nullptr) << R.Name;
    const std::string Properties = WindowProperties();
    EXPECT_NE(Properties.find("WM_NAME(STRING) = \"" + Caption + "\""), std::string::npos)
        << R.Name << ":\n"
        << Properties;
    EXPECT_EQ(Properties.find("bitmap id # to use for icon") != std::string::npos, R.IconSet)
        << R.Name << ":\n"
        << Properties;
    EXPECT_NE(Properties.find(R.IconSet ? IconLine() : "_NET_WM_ICON:  not found."),
              std::string::npos)
        << R.Name << ":\n"
        << Properties;
    // Every window of the program shares one class, full screen too.
    EXPECT_NE(Properties.find("WM_CLASS(STRING) = \"snorl-wumple\", \"Snorl-wumple\"\n"),
              std::string::npos)
        << R.Name << ":\n"
        << Properties;
    EXPECT_EQ(SDL_WM_GrabInput(SDL_GRAB_QUERY), SDL_GRAB_ON) << R.Name;
    TearDown();
    SetUp();
  }
}

}  // namespace
