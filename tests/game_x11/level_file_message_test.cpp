#include <SDL/SDL.h>
#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros would replace.
#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/sprite_engine.h"
#include "game/actors/player_sprite.h"
#include "game/building/building.h"
#include "game/building/level_file.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/game_state.h"
#include "platform/lcl_application.h"
#include "tests/support/game/player_fixtures.h"
#include "tests/support/x11/fltk_steps.h"
#include "tests/support/x11/message_box_steps.h"
#include "tests/support/x11/x_input.h"

namespace {

// What the screen was while the message box waited for the user.
struct TWhileShown {
  bool TextShown = false;
  int Width = 0;
  bool FullScreen = true;
  SDL_GrabMode Grab = SDL_GRAB_ON;
};
TWhileShown WhileShown;
std::string ExpectedText;
std::unique_ptr<MessageBoxCloser> User;

void LookAtTheScreen(void*) {
  for (Fl_Window* Window = Fl::first_window(); Window; Window = Fl::next_window(Window)) {
    if (HoldsLabel(*Window, ExpectedText)) WhileShown.TextShown = true;
  }
  if (!WhileShown.TextShown) {
    Fl::repeat_timeout(0.02, LookAtTheScreen);
    return;
  }
  const SDL_Surface* Shown = SDL_GetVideoSurface();
  WhileShown.Width = Shown->w;
  WhileShown.FullScreen = (Shown->flags & SDL_FULLSCREEN) != 0;
  WhileShown.Grab = SDL_WM_GrabInput(SDL_GRAB_QUERY);
  // The user finds the box by its caption, gives it the focus and presses Escape.
  // Not sooner: xdotool's search trips over windows that go while it looks, as
  // the game's do when it leaves full screen.
  User = std::make_unique<MessageBoxCloser>("^Snorl Wumple$");
}

// Whether no window titled like the box is mapped on the X server any more, within a second of
// the box's return. Asked through a connection of xdotool's own: FLTK's, which the game no longer
// uses, would send what it holds back as it asked.
::testing::AssertionResult BoxGoneSoon() {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (WindowShown("^Snorl Wumple$")) {
    if (std::chrono::steady_clock::now() >= Deadline) {
      return ::testing::AssertionFailure() << "the box is still mapped a second after its answer";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ::testing::AssertionSuccess();
}

// Closes the box if the user's side never does, so that the test ends.
void GiveUp(void*) {
  ADD_FAILURE() << "the message box was not closed by the user";
  if (Fl::modal()) Fl::modal()->hide();
}

// The game's window, input grabbed, on the test's X server.
class LevelFileMessageTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Application.Title = "Snorl Wumple";
    SDL_WM_GrabInput(SDL_GRAB_ON);
  }
  void TearDown() override {
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    PlayerTest::TearDown();
  }
};

TEST_F(LevelFileMessageTest,
       ALevelFileThatCannotBeBuiltFromIsToldAndTheGameGoesBackToTheIntroduction) {
  struct Row {
    const char* Name;
    bool FullScreen;
    std::string Lines;  // the file's bytes
    bool Folder;        // a folder stands where the file should be
    bool Missing;
    const char* Text;
  };
  const Row Rows[] = {
      {"missing", false, "", false, true,
       "snorl.dat: cannot open the file (No such file or directory)"},
      {"a folder", false, "", true, false, "snorl.dat: not a regular file but a folder"},
      {"17 lines", false, std::string(17, '\n'), false, false,
       "snorl.dat holds 17 lines; a building needs 18"},
      {"17 lines, full screen", true, std::string(17, '\n'), false, false,
       "snorl.dat holds 17 lines; a building needs 18"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    std::filesystem::remove_all(LevelFileName);
    if (R.Folder) std::filesystem::create_directory(LevelFileName);
    if (!R.Folder && !R.Missing) WriteFileBytes(LevelFileName, R.Lines);
    if (R.FullScreen) {
      OpenGameFullScreen(16);
      SDL_WM_GrabInput(SDL_GRAB_ON);
    }
    // The screen the game comes from, whose sprites must all go.
    AddPlayer(0, 126);
    GameState = gsBuildLevel;
    DoorsLeft = 0;
    WhileShown = {};
    ExpectedText = R.Text;

    Fl::add_timeout(0.0, LookAtTheScreen);
    Fl::add_timeout(10.0, GiveUp);
    ::testing::internal::CaptureStderr();
    BuildLevel();
    const std::string Written = ::testing::internal::GetCapturedStderr();
    // The game goes on without turning FLTK's loop again.
    EXPECT_TRUE(BoxGoneSoon());
    Fl::remove_timeout(GiveUp);
    Fl::remove_timeout(LookAtTheScreen);

    EXPECT_TRUE(WhileShown.TextShown);
    EXPECT_EQ(WhileShown.Width, 320);
    EXPECT_FALSE(WhileShown.FullScreen);
    EXPECT_EQ(WhileShown.Grab, SDL_GRAB_OFF);
    EXPECT_EQ(Written, std::string("snorl-wumple: ") + R.Text + "\n");
    EXPECT_EQ(GameState, gsIntro);
    EXPECT_EQ(Engine->Count, 0);
    EXPECT_EQ(SDL_WM_GrabInput(SDL_GRAB_QUERY), SDL_GRAB_ON);
    // The game's screen is the one of the mode set again: SDL's video surface, or on this
    // display of another depth the window's own picture of the same size.
    ASSERT_NE(Screen, nullptr);
    EXPECT_EQ(Screen->w, SDL_GetVideoSurface()->w);
    EXPECT_EQ(Screen->h, SDL_GetVideoSurface()->h);
    EXPECT_EQ(Screen->format->BitsPerPixel, 16);
    if (R.FullScreen) {
      EXPECT_EQ(Screen->w, 640);
      EXPECT_NE(Screen->flags & SDL_FULLSCREEN, 0u);
      EXPECT_EQ(ScreenOffsetX, 160);
      EXPECT_EQ(ScreenOffsetY, 112);
      EXPECT_EQ(PixelRgb(Screen, 10, 10), AsShown(Screen, BorderColour));
      EXPECT_EQ(ClipArea(Screen), "160,112 320x256");
    } else {
      EXPECT_EQ(Screen->w, 320);
    }

    // The next pass shows the introduction.
    MainLoopPass();
    ASSERT_EQ(Engine->Count, 1);
    EXPECT_STREQ(Engine->List->GetSprite(0)->ClassName(), "TIntro");
    EXPECT_EQ(GameState, gsRunning);

    ASSERT_NE(User, nullptr);
    ASSERT_TRUE(User->Closed());
    User.reset();
  }
}

}  // namespace
