/*
 * Drives the game as an endless series of passes: events first, then one handler, then a sleep.
 * GameState is read once in each pass, so a state that a handler sets gets its own handler in the
 * next pass.
 */
#include "game/main_loop/game_loop.h"

#include <SDL/SDL.h>

#include <exception>

#include "engine/sprite_engine.h"
#include "game/building/building.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/quit_game.h"
#include "game/screens/intro_screen.h"
#include "game/screens/logo_screen.h"

namespace {

// The actors read SDL's key-state array, which the drained queue keeps current.
void DrainEvents() {
  SDL_Event Event;
  // Empties the whole queue, so that several key changes since the last frame all reach the
  // key-state array before the handler runs.
  while (SDL_PollEvent(&Event) > 0) {
    if (Event.type == SDL_QUIT) QuitGame();
    if (Event.type == SDL_KEYDOWN && Event.key.keysym.sym == SDLK_q) QuitGame();
  }
}

void RunStateHandler() {
  switch (GameState) {
    case gsLogo:
      ShowLogoScreen();
      break;
    case gsIntro:
      ShowIntroScreen();
      break;
    case gsNewGame:
      StartNewGame();
      break;
    case gsBuildLevel:
      BuildLevel();
      break;
    case gsRunning:
      Engine->Update();
      break;
  }
}

}  // namespace

void MainLoopPass() {
  DrainEvents();
  try {
    RunStateHandler();
  } catch (const std::exception& Error) {
    // Never run on with a half-built screen.
    FatalError(Error.what());
  }
}

void MainLoop() {
  for (;;) {
    MainLoopPass();
    SleepFrameWait(FrameWaitTime());
  }
}
