/*
 * Puts the game's globals back after the engine's and platform's, so each test starts from the
 * same values.
 */
#include "tests/support/game/game_globals.h"

#include <SDL/SDL.h>

#include "game/building/building_globals.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "game/records/settings.h"
#include "tests/support/engine/engine_globals.h"

void ReleaseAllKeys() {
  int Count = 0;
  // SDL hands out its own array, not a copy, so these writes are what later readers see.
  Uint8* State = SDL_GetKeyState(&Count);
  for (int Key = 0; Key < Count; ++Key) State[Key] = 0;
}

void ResetGameGlobals() {
  ResetEngineGlobals();
  GameState = gsLogo;
  VideoFlags = 0;
  BorderPending = true;
  Score = 0;
  Lives = 5;
  DoorsLeft = 18;
  HiScore = 0;
  ScrollX = 0;
  LiftY = 0;
  InLift = false;
  NextFrameTime = 0;
  Settings = TSettings{};
  ReleaseAllKeys();
  SetFrameClock({});
  SetFrameSleep({});
}
