#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "game/building/level_file.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/init_game.h"
#include "game/records/hi_score.h"
#include "game/records/settings.h"
#include "platform/tick_count.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/sprites_of.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/game/game_globals.h"
#include "tests/support/game/player_fixtures.h"
#include "tests/support/platform/door_recorder.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/platform/temp_folder_test.h"

namespace {

constexpr int DoorLines = 20;
// Far more passes than a game of five lives can take.
constexpr int PassLimit = 200000;

// The program's folder as the build leaves it, with fixture pictures and sounds,
// the settings of a 65536-colour window without music, and a level file of door
// programs that record themselves.
void WriteProgramFolder() {
  std::filesystem::create_directory("gamedata");
  WriteBuildingBanks();
  WriteLogoBanks();
  for (const char* Sound :
       {"dead.wav", "end_game.wav", "open_door.wav", "step.wav", "lift.wav", "lightning.wav"}) {
    WriteWaveFile(std::string("gamedata/") + Sound, 1);
  }
  WriteFileBytes(SettingsFileName, std::string{0, 16, 0});
  std::string Level;
  for (int k = 0; k < DoorLines; ++k)
    Level += "\"" + DoorRecorder + "\" door-" + std::to_string(k) + "\n";
  WriteFileBytes(LevelFileName, Level);
}

std::string ClassOfOnlySprite() {
  return Engine->Count == 1 ? Engine->List->GetSprite(0)->ClassName() : "";
}

bool PlayerInPlay() { return !SpritesOf("TPlayerSprite").empty(); }

std::vector<std::string> LinesOf(const std::string& Text) {
  std::vector<std::string> Lines;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// A temporary folder as the current folder, holding the door recorder's log; the globals put
// back, the engine and SDL shut down and the clocks real again, however the test ends.
class WholeGame : public TempFolderTest {
 protected:
  void TearDown() override { ResetGameGlobals(); }

  DoorRecorderLog Recorder{Folder.File("recorder.log")};
};

TEST_F(WholeGame, FromTheLogoToGameOverWithScriptedKeys) {
  WriteProgramFolder();
  // One tick count all along: the shuffles and the enemies' directions come out
  // the same every run.
  SetTickSource([] { return 31337u; });
  MusicEnabled = 0;
  Settings = TSettings{0, 16, 0};

  InitGame();
  ASSERT_NE(Engine, nullptr);
  Uint8* Keys = SDL_GetKeyState(nullptr);

  std::vector<TGameState> States = {GameState};
  int Pass = 0;
  int GamePasses = 0;  // passes with a player in play
  int DoorsOpened = 0;
  int Buildings = 0;
  bool GameOver = false;
  while (!GameOver && Pass < PassLimit) {
    // The script: on the introduction screen, the space bar; in the building,
    // the space bar at every pass, the right arrow for 700 passes and then the
    // left for 700, and a jump now and then.
    const bool Playing = GameState == gsRunning && PlayerInPlay();
    if (GameState == gsRunning && ClassOfOnlySprite() == "TIntro") {
      Keys[SDLK_SPACE] = 1;
    }
    if (Playing) {
      Keys[SDLK_SPACE] = 1;
      const bool Right = GamePasses / 700 % 2 == 0;
      Keys[SDLK_RIGHT] = Right;
      Keys[SDLK_LEFT] = !Right;
      Keys[SDLK_UP] = GamePasses % 333 == 100;
      ++GamePasses;
    }
    const TGameState Before = GameState;
    const int8_t DoorsBefore = DoorsLeft;
    MainLoopPass();
    ++Pass;
    if (Before == gsRunning && DoorsLeft < DoorsBefore) DoorsOpened += DoorsBefore - DoorsLeft;
    if (Before == gsNewGame || Before == gsBuildLevel) ++Buildings;
    if (GameState != States.back()) States.push_back(GameState);
    GameOver = Before == gsRunning && GameState == gsIntro && Buildings > 0;
  }
  ASSERT_TRUE(GameOver) << "after " << Pass << " passes";
  ReleaseAllKeys();
  const uint32_t FinalScore = Score;
  MainLoopPass();  // the introduction screen again
  States.push_back(GameState);

  EXPECT_EQ(ClassOfOnlySprite(), "TIntro");
  EXPECT_EQ(Lives, 0);
  EXPECT_GT(FinalScore, 0u);
  EXPECT_EQ(HiScore, FinalScore);
  EXPECT_EQ(
      ReadFileBytes(HiScoreFileName),
      std::string({static_cast<char>(FinalScore), static_cast<char>(FinalScore >> 8),
                   static_cast<char>(FinalScore >> 16), static_cast<char>(FinalScore >> 24)}));
  // Logo, introduction, a new game and its buildings, the introduction again.
  ASSERT_GE(States.size(), 6u);
  EXPECT_EQ(std::vector<TGameState>(States.begin(), States.begin() + 5),
            (std::vector<TGameState>{gsLogo, gsRunning, gsIntro, gsRunning, gsNewGame}));
  EXPECT_EQ(States.back(), gsRunning);
  EXPECT_EQ(States[States.size() - 2], gsIntro);

  // Every door opened ran its program once, and each program was a door's own.
  EXPECT_GT(DoorsOpened, 0);
  const std::vector<std::string> Runs = LinesOf(Recorder.Log());
  EXPECT_EQ(static_cast<int>(Runs.size()), DoorsOpened);
  std::set<std::string> Expected;
  for (int k = 0; k < DoorLines; ++k) {
    Expected.insert(RecordedLine("\"" + DoorRecorder + "\" \"door-" + std::to_string(k) + "\"",
                                 std::filesystem::current_path().string()));
  }
  for (const std::string& Run : Runs) EXPECT_EQ(Expected.count(Run + "\n"), 1u) << Run;
}

}  // namespace
