#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros would replace.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <filesystem>
#include <string>

#include "engine/sprite_engine.h"
#include "game/building/level_file.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "tests/support/game/player_fixtures.h"

namespace {

// What the best-score file held while the message box was up.
std::string SavedWhileShown;

// Closes the level file's message box as soon as it is up.
void CloseTheBox(void*) {
  if (Fl_Window* Box = Fl::modal()) {
    if (std::filesystem::exists(HiScoreFileName)) SavedWhileShown = ReadFileBytes(HiScoreFileName);
    Box->hide();
    return;
  }
  Fl::repeat_timeout(0.02, CloseTheBox);
}

using LevelFileEndGameTest = PlayerTest;

TEST_F(LevelFileEndGameTest, ALevelFileLostBetweenBuildingsEndsTheGameWithItsBestScoreSaved) {
  std::string Level;
  for (int Door = 0; Door < 18; ++Door) Level += "true\n";
  WriteFileBytes(LevelFileName, Level);
  GameState = gsNewGame;
  MainLoopPass();
  ASSERT_EQ(GameState, gsRunning);
  ASSERT_EQ(Engine->Count, 29);

  // The eighteenth door is open, and the file is gone before the next building.
  Score = 0x01020304;
  HiScore = 700;
  DoorsLeft = 0;
  GameState = gsBuildLevel;
  std::filesystem::remove(LevelFileName);
  std::filesystem::remove(HiScoreFileName);
  Fl::add_timeout(0.0, CloseTheBox);
  MainLoopPass();
  Fl::remove_timeout(CloseTheBox);

  EXPECT_EQ(GameState, gsIntro);
  EXPECT_EQ(Engine->Count, 0);
  EXPECT_EQ(HiScore, 0x01020304u);
  EXPECT_EQ(ReadFileBytes(HiScoreFileName), std::string("\x04\x03\x02\x01", 4));
  // Saved before the message waits for the user: nothing is lost if the game ends there.
  EXPECT_EQ(SavedWhileShown, std::string("\x04\x03\x02\x01", 4));
}

}  // namespace
