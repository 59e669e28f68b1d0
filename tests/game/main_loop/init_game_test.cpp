/*
 * Runs InitGame against settings, icon and sound files written into a test folder, then inspects
 * the globals it fills: Screen, Engine, the offsets, the caption and the random generator. The
 * settings must be in place before InitGame is called, as they decide the video mode. Tests that
 * start the game several times reset the globals between rows, and start-up failures run in a
 * child because they end the process.
 */
#include "game/main_loop/init_game.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/random.h"
#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "game/records/settings.h"
#include "platform/tick_count.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/icon_bitmap.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/game/game_globals.h"
#include "tests/support/game/screen_fixtures.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/platform/temp_folder_test.h"

namespace {

// The game's start-up on SDL's dummy drivers, in a program folder of its own.
class InitGameTest : public GameDataFolderTest {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameDataFolderTest::SetUp();
  }
  void TearDown() override { ResetGameGlobals(); }

  // The braces choose the string's initializer-list constructor, giving a file of exactly three
  // bytes: full screen, depth and 1.
  static void WriteSettings(uint8_t FullScreen, uint8_t Depth) {
    WriteFileBytes(SettingsFileName,
                   std::string{static_cast<char>(FullScreen), static_cast<char>(Depth), 1});
  }
};

TEST_F(InitGameTest, OpensTheWindowOrTheFullScreen) {
  struct Row {
    const char* Name;
    bool WriteFile;
    uint8_t FullScreen, Depth;
    int Width, Height, BitsPerPixel;
    uint32_t Flags;
    int32_t OffsetX, OffsetY;
    bool Border;
  };
  // The offsets centre the 320x256 picture on the full screen: (640 - 320) / 2 = 160 and (480 -
  // 256) / 2 = 112. A FullScreen of 2 counts as full screen just as 1 does.
  const Row Rows[] = {
      {"window, 65536 colours", true, 0, 16, 320, 256, 16, 0, 0, 0, false},
      {"window, 256 colours", true, 0, 8, 320, 256, 8, 0, 0, 0, false},
      {"full screen", true, 1, 16, 640, 480, 16, SDL_FULLSCREEN, 160, 112, true},
      {"full screen, 256 colours", true, 2, 8, 640, 480, 8, SDL_FULLSCREEN, 160, 112, true},
      {"no settings file: as the dialog set them", false, 0, 16, 320, 256, 16, 0, 0, 0, false},
  };
  for (const Row& R : Rows) {
    std::filesystem::remove(SettingsFileName);
    if (R.WriteFile) {
      WriteSettings(R.FullScreen, R.Depth);
      // With a file present, the settings in memory are cleared so that the expected mode can come
      // only from the file. Without one, the values set in memory must survive.
      Settings = TSettings{};
    } else {
      Settings = TSettings{R.FullScreen, R.Depth, 1};
    }
    InitGame();
    // Fatal, unlike the checks below, because those dereference Screen.
    ASSERT_NE(Screen, nullptr) << R.Name;
    ASSERT_NE(Engine, nullptr) << R.Name;
    EXPECT_EQ(Screen->w, R.Width) << R.Name;
    EXPECT_EQ(Screen->h, R.Height) << R.Name;
    EXPECT_EQ(Screen->format->BitsPerPixel, R.BitsPerPixel) << R.Name;
    EXPECT_EQ(Screen->flags & SDL_FULLSCREEN, R.Flags) << R.Name;
    EXPECT_EQ(Screen->flags & (SDL_HWSURFACE | SDL_DOUBLEBUF), 0u) << R.Name;
    EXPECT_EQ(VideoFlags, R.Flags) << R.Name;
    EXPECT_EQ(ScreenOffsetX, R.OffsetX) << R.Name;
    EXPECT_EQ(ScreenOffsetY, R.OffsetY) << R.Name;
    EXPECT_EQ(BorderPending, R.Border) << R.Name;
    EXPECT_EQ(BackBuffer->w, R.Width) << R.Name;
    // Called by hand so that the next row starts from reset globals. The SetUp after the last row
    // is matched by GoogleTest's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(InitGameTest, SetsTheCaption) {
  WriteSettings(0, 16);
  InitGame();
  char* Title = nullptr;
  char* IconTitle = nullptr;
  SDL_WM_GetCaption(&Title, &IconTitle);
  ASSERT_NE(Title, nullptr);
  EXPECT_EQ(std::string(Title), Descramble(DescrambleKey, WindowCaption));
  // The expected text above comes from Descramble too, so the length is pinned on its own.
  EXPECT_EQ(std::string(Title).size(), 33u);
  EXPECT_EQ(IconTitle, nullptr);
}

TEST_F(InitGameTest, StartsWhateverTheIcon) {
  struct Row {
    const char* Name;
    bool FullScreen;
    std::string Icon;  // empty: no icon.bmp
  };
  // A fatal failure inside the helper would only return from the helper; this wrapper stops the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(WriteIconBitmap("valid.bmp"));
  const std::string Valid = ReadFileBytes("valid.bmp");
  const Row Rows[] = {
      {"window, icon.bmp present", false, Valid},
      {"window, icon.bmp missing", false, ""},
      {"window, icon.bmp unreadable", false, "not a bitmap"},
      {"full screen, icon.bmp present", true, Valid},
  };
  for (const Row& R : Rows) {
    std::filesystem::remove("icon.bmp");
    // An empty string means no file at all, which is a different case from a file that isn't a
    // bitmap.
    if (!R.Icon.empty()) WriteFileBytes("icon.bmp", R.Icon);
    WriteSettings(R.FullScreen ? 1 : 0, 16);
    InitGame();
    EXPECT_NE(Screen, nullptr) << R.Name;
    EXPECT_NE(Engine, nullptr) << R.Name;
    TearDown();
    SetUp();
  }
}

TEST_F(InitGameTest, LoadsTheSixSoundsIntoTheirSlots) {
  const char* Files[] = {"dead.wav", "end_game.wav", "open_door.wav",
                         "step.wav", "lift.wav",     "lightning.wav"};
  // Slots 5 to 12 and 14 to 19 must stay empty. This test shows only which slots are filled; the
  // next one ties step.wav to slot 3.
  const int Slots[] = {0, 1, 2, 3, 4, 13};
  for (const char* File : Files) WriteWaveFile(std::string("gamedata/") + File, 1);
  WriteSettings(0, 16);
  InitGame();
  for (int Slot = 0; Slot < 20; ++Slot) {
    const bool Filled = std::find(std::begin(Slots), std::end(Slots), Slot) != std::end(Slots);
    EXPECT_EQ(Engine->Sounds[static_cast<std::size_t>(Slot)] != nullptr, Filled) << "slot " << Slot;
  }
  for (int Channel = 0; Channel < 8; ++Channel) {
    // A volume of -1 asks for the current value without changing it.
    EXPECT_EQ(Mix_Volume(Channel, -1), 63) << "channel " << Channel;
  }
}

TEST_F(InitGameTest, MissingSoundsLeaveTheirSlotsEmpty) {
  WriteWaveFile("gamedata/step.wav", 1);
  WriteSettings(0, 16);
  InitGame();
  for (int Slot = 0; Slot < 20; ++Slot) {
    EXPECT_EQ(Engine->Sounds[static_cast<std::size_t>(Slot)] != nullptr, Slot == 3)
        << "slot " << Slot;
  }
}

TEST_F(InitGameTest, SeedsTheGeneratorFromTheTickCount) {
  RandomSeed(4242);
  const uint32_t Expected = Random(1000000);
  // Seeds with another value after taking the expected draw, so the match below needs InitGame to
  // seed again from the tick count. It also fails if InitGame draws numbers after seeding.
  RandomSeed(1);
  SetTickSource([] { return 4242u; });
  WriteSettings(0, 16);
  InitGame();
  EXPECT_EQ(Random(1000000), Expected);
}

TEST_F(InitGameTest, NoVideoEndsTheProgramWithAMessage) {
  WriteSettings(0, 16);
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        InitGame();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "cannot start SDL video: No available video device");
}

// Video itself starts here; only the depth of 1 from the settings file makes setting the mode
// fail. The message must name the size that goes with the window or the full screen.
TEST_F(InitGameTest, VideoModeRefusedEndsTheProgramWithAMessage) {
  struct Row {
    uint8_t FullScreen;
    std::string Mode;
  };
  for (const Row& R : {Row{0, "320x256"}, Row{1, "640x480"}}) {
    SCOPED_TRACE(R.Mode);
    // The dummy driver, like every other, refuses depths outside 8 to 32.
    WriteSettings(R.FullScreen, 1);
    EXPECT_EXIT(
        {
          InitGame();
          std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "cannot set the video mode " + R.Mode + " at 1 bits per pixel: Invalid bits per pixel");
  }
}

}  // namespace
