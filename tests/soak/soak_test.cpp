// The whole game for a long run under random keys: logo, introduction, buildings, doors whose
// programs end at once, deaths, game over and new games, through the real main-loop pass, in
// full screen, where each door's program also leaves and sets the video mode again.
// SNORL_SOAK_FRAMES sets the number of engine frames for a longer run by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/records/settings.h"
#include "tests/support/game/game_folder.h"
#include "tests/support/game/game_globals.h"
#include "tests/support/game/game_state_name.h"
#include "tests/support/game/headless_game.h"

namespace {

constexpr int64_t DefaultFrames = 200000;
constexpr int64_t SettledFrames = 10000;
constexpr int64_t MiB = 1024 * 1024;
constexpr uint32_t Seed = 20240611;
constexpr int DoorLines = 20;

// The most sprites a frame holds: a building's 29, the successor that a falling player appends
// in the frame it leaves the screen, and the full-screen frame that a door's program appends
// on its return. The logo (3) and introduction (1) screens hold fewer.
constexpr int32_t MaxSprites = 29 + 1 + 1;

// Under the sanitizers the resident size grows with their own records (of freed blocks, of the
// stacks that allocate), not with the game's memory: the bound holds in the normal build.
#ifdef SNORL_SANITIZED
constexpr bool MeasuresTheGamesMemory = false;
#else
constexpr bool MeasuresTheGamesMemory = true;
#endif

// The run's length: DefaultFrames, or SNORL_SOAK_FRAMES, which must be a whole number of frames
// beyond the settling ones. 0 when the variable holds anything else.
int64_t SoakFrames() {
  const char* Text = std::getenv("SNORL_SOAK_FRAMES");
  if (!Text) return DefaultFrames;
  const char* End = Text + std::strlen(Text);
  int64_t Frames = 0;
  const auto [Stop, Error] = std::from_chars(Text, End, Frames);
  if (Error != std::errc{} || Stop != End || Frames <= SettledFrames) return 0;
  return Frames;
}

int64_t ResidentBytes() {
  std::ifstream Statm("/proc/self/statm");
  int64_t Size = 0;
  int64_t Resident = 0;
  Statm >> Size >> Resident;
  return Resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

TEST(Soak, ManyFramesAlongTheWholeRoad) {
  const int64_t Frames = SoakFrames();
  ASSERT_GT(Frames, 0) << "SNORL_SOAK_FRAMES must be a number of frames above " << SettledFrames;
  GameFolder Folder(SNORL_PROGRAM_DIR, TSettings{1, 16, 0}, DoorLines);
  MusicEnabled = 0;
  StartHeadlessGame();
  RandomKeys Keys(Seed);
  Guide Player(Seed + 1);

  const auto Start = std::chrono::steady_clock::now();
  std::map<TGameState, int64_t> Passes;
  int64_t EngineFrames = 0;
  int64_t DoorsOpened = 0;
  int64_t LivesLost = 0;
  int64_t GamesOver = 0;
  int64_t SettledResident = 0;
  int32_t MostSprites = 0;
  int32_t FewestSprites = MaxSprites;
  while (EngineFrames < Frames) {
    Keys.Press();
    Player.Act();
    const TGameState Before = GameState;
    const int32_t LivesBefore = Lives;
    const int8_t DoorsBefore = DoorsLeft;
    RunPass();
    ++Passes[Before];
    if (Before != gsRunning) continue;
    ++EngineFrames;
    if (DoorsLeft < DoorsBefore) DoorsOpened += DoorsBefore - DoorsLeft;
    if (Lives < LivesBefore) ++LivesLost;
    if (Lives == 0 && LivesBefore > 0) ++GamesOver;
    MostSprites = std::max(MostSprites, Engine->Count);
    FewestSprites = std::min(FewestSprites, Engine->Count);
    if (EngineFrames == SettledFrames) SettledResident = ResidentBytes();
  }
  const int64_t FinalResident = ResidentBytes();
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

  std::cout << EngineFrames << " frames in " << Seconds << " s: " << DoorsOpened
            << " doors opened, " << LivesLost << " lives lost, " << GamesOver
            << " games over; sprites " << FewestSprites << " to " << MostSprites << "; resident "
            << SettledResident / 1024 << " KiB after " << SettledFrames << " frames, "
            << FinalResident / 1024 << " KiB at the end\n";
  for (const TGameState State : {gsLogo, gsIntro, gsNewGame, gsBuildLevel, gsRunning}) {
    std::cout << "  " << StateName(State) << ": " << Passes[State] << " passes\n";
    EXPECT_GT(Passes[State], 0) << StateName(State) << " never reached";
  }
  EXPECT_GE(FewestSprites, 0);
  EXPECT_LE(MostSprites, MaxSprites);
  if (MeasuresTheGamesMemory) {
    EXPECT_LE(FinalResident - SettledResident, MiB);
  }
  ResetGameGlobals();
}
