#include "tests/replay/replay_run.h"

#include <SDL/SDL.h>

#include <cstdint>

#include "engine/fast_paths.h"
#include "engine/music.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/init_game.h"
#include "platform/tick_count.h"
#include "tests/support/game/game_folder.h"
#include "tests/support/game/game_globals.h"

namespace {

// The tick count of every seeding: the shuffles and the enemies' directions follow from it.
constexpr uint32_t ReplayTickCount = 31337;
// More lines than a building needs.
constexpr int LevelLines = 20;

}  // namespace

std::string ReplayFile(const std::string& Name) {
  return std::string(SNORL_REPLAY_DIR) + "/" + Name;
}

void ReplayScript(const TKeyScript& Script, TSettings Choices, bool FastPaths,
                  const std::function<void(int Pass)>& AfterPass) {
  GameFolder Folder(SNORL_PROGRAM_DIR, Choices, LevelLines);
  // The game's globals as the program starts them, music off as the dialog leaves it.
  ResetGameGlobals();
  Settings = Choices;
  MusicEnabled = 0;
  FastPathsOn = FastPaths;
  SetTickSource([] { return ReplayTickCount; });
  // MainLoop's sleep, on the replay's own clock: the clock moves on by each wait.
  uint32_t Now = 0;
  SetFrameClock([&Now] { return Now; });
  InitGame();
  ReleaseAllKeys();
  Uint8* Keys = SDL_GetKeyState(nullptr);
  auto Row = Script.Rows.begin();
  for (int Pass = 1; Pass <= Script.LastPass; ++Pass) {
    for (; Row != Script.Rows.end() && Row->Pass == Pass; ++Row) Keys[Row->Key] = Row->Down;
    MainLoopPass();
    Now += FrameWaitTime();
    AfterPass(Pass);
  }
  ReleaseAllKeys();
  ResetGameGlobals();
}
