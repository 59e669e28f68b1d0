#include "bench/bench_screen.h"

#include <SDL/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_state.h"
#include "platform/tick_count.h"
#include "tests/support/engine/engine_globals.h"

TBenchScreen::TBenchScreen(int Depth, bool FullScreen) : InProgramFolder(SNORL_PROGRAM_DIR) {
  // Shuffles and enemy directions come out the same in every run.
  SetTickSource([] { return 1000u; });
  MusicEnabled = 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  Screen = FullScreen ? SDL_SetVideoMode(640, 480, Depth, SDL_FULLSCREEN)
                      : SDL_SetVideoMode(320, 256, Depth, 0);
  if (!Screen) throw std::runtime_error(SDL_GetError());
  VideoFlags = FullScreen ? SDL_FULLSCREEN : 0;
  ScreenOffsetX = FullScreen ? 160 : 0;
  ScreenOffsetY = FullScreen ? 112 : 0;
  BorderPending = FullScreen;
  Engine = std::make_unique<TSpriteEngine>();
}

TBenchScreen::~TBenchScreen() {
  ResetEngineGlobals();
  VideoFlags = 0;
  BorderPending = true;
  GameState = gsLogo;
  NextFrameTime = 0;
  SetTickSource({});
}
