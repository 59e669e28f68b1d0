/*
 * Runs the end of a game with the best-score file either writable or blocked by a folder of the
 * same name. Each row sets the global game state and scores, calls EndGame, and then checks the
 * message on standard error, the new best score, the return to the introduction and, where saving
 * works, the bytes on disk.
 */
#include "game/building/end_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "tests/support/platform/temp_dir.h"

using namespace std::string_literals;

TEST(EndGame, SavesTheBestScoreOrSaysItCouldNotAndGoesBackToTheIntroduction) {
  struct Row {
    const char* Name;
    bool FolderInTheWay;  // in the best-score file's place: the save fails
    uint32_t Score, HiScore, Expected;
    std::string Said;
  };
  const Row Rows[] = {
      {"saved, beaten", false, 12, 10, 12, ""},
      {"saved, not beaten", false, 7, 10, 10, ""},
      {"not saved, beaten", true, 12, 10, 12,
       "snorl-wumple: Unable to create file \"hiscore1.dat\": the best score 12 is not saved\n"},
      {"not saved, not beaten", true, 7, 10, 10,
       "snorl-wumple: Unable to create file \"hiscore1.dat\": the best score 10 is not saved\n"},
  };
  TempDir Folder;
  ScopedChdir InFolder(Folder.Path());
  for (const Row& R : Rows) {
    // Clears what the row before left, file or folder; create_directory would fail on a leftover
    // file.
    std::filesystem::remove_all(HiScoreFileName);
    if (R.FolderInTheWay) std::filesystem::create_directory(HiScoreFileName);
    GameState = gsRunning;
    Score = R.Score;
    HiScore = R.HiScore;
    ::testing::internal::CaptureStderr();
    EndGame();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), R.Said) << R.Name;
    EXPECT_EQ(HiScore, R.Expected) << R.Name;
    EXPECT_EQ(GameState, gsIntro) << R.Name;
    if (!R.FolderInTheWay) {
      // The score is stored as four bytes, lowest first: 12 is 0C 00 00 00.
      EXPECT_EQ(ReadFileBytes(HiScoreFileName),
                std::string({static_cast<char>(R.Expected), 0, 0, 0}))
          << R.Name;
    }
  }
}
