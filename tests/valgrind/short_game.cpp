// A short game for valgrind's memcheck: the game headless in a copy of the build's program
// folder, through the logo with the theme tune's start, the introduction and a few hundred
// frames of a building under random keys and the guide (a door opened among them), then the
// way out that q takes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/music.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/quit_game.h"
#include "game/records/settings.h"
#include "tests/support/game/game_folder.h"
#include "tests/support/game/headless_game.h"

namespace {

constexpr int BuildingFrames = 300;
constexpr uint32_t Seed = 7;
constexpr int DoorLines = 18;

}  // namespace

// Arguments: full screen (0 or 1) and colour depth (8 or 16).
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <full screen: 0 or 1> <colour depth: 8 or 16>\n", argv[0]);
    return 2;
  }
  const TSettings Choices{static_cast<uint8_t>(std::atoi(argv[1])),
                          static_cast<uint8_t>(std::atoi(argv[2])), 1};
  // No window and no sound card: SDL's dummy drivers, set before SDL starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Static, so that the folder goes at the exit that QuitGame makes.
  static GameFolder Folder(SNORL_PROGRAM_DIR, Choices, DoorLines);
  MusicEnabled = 1;
  StartHeadlessGame();
  RandomKeys Keys(Seed);
  Guide Player(Seed + 1);
  int Frames = 0;
  bool InBuilding = false;
  while (Frames < BuildingFrames) {
    Keys.Press();
    Player.Act();
    const TGameState Before = GameState;
    RunPass();
    if (Before == gsNewGame) InBuilding = true;
    if (InBuilding && Before == gsRunning) ++Frames;
  }
  QuitGame();
}
