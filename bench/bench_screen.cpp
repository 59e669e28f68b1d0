/*
 * Puts up the global state a benchmark draws on. The tick source, the music switch and the
 * fast-path switch are set first, then SDL's video starts, the play area's mode is set and the
 * engine is made last. A video step that fails throws its message; the destructor resets the
 * game's globals.
 */
#include "bench/bench_screen.h"

#include <SDL/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/fast_paths.h"
#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "engine/window.h"
#include "game/main_loop/game_state.h"
#include "platform/tick_count.h"
#include "tests/support/game/game_globals.h"

TBenchScreen::TBenchScreen(int Depth, bool FullScreen, bool FastPaths)
    : InProgramFolder(SNORL_PROGRAM_DIR) {
  // Shuffles and enemy directions come out the same in every run.
  SetTickSource([] { return 1000u; });
  MusicEnabled = 0;
  FastPathsOn = FastPaths;
  if (const auto Failure = StartVideo()) throw std::runtime_error(*Failure);
  // The full screen's offsets centre the play area: (640 - 320) / 2 = 160 and (480 - 256) / 2 =
  // 112.
  const auto Failure = FullScreen ? SetPlayAreaMode({640, 480, Depth, SDL_FULLSCREEN}, 160, 112)
                                  : SetPlayAreaMode({320, 256, Depth, 0}, 0, 0);
  if (Failure) throw std::runtime_error(*Failure);
  VideoFlags = FullScreen ? SDL_FULLSCREEN : 0;
  BorderPending = FullScreen;
  Engine = std::make_unique<TSpriteEngine>();
}

TBenchScreen::~TBenchScreen() { ResetGameGlobals(); }
