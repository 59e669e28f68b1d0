/*
 * Undoes a test's engine state from the top down: the engine shuts down first, then surfaces go,
 * and the platform last.
 */
#include "tests/support/engine/engine_globals.h"

#include "engine/fast_paths.h"
#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "engine/window.h"
#include "tests/support/platform/platform_globals.h"

void ResetEngineGlobals() {
  if (Engine) Engine->Shutdown();
  BackBuffer.reset();
  ReleaseScreen();
  ScreenOffsetX = 0;
  ScreenOffsetY = 0;
  MusicEnabled = 1;
  FastPathsOn = true;
  ResetPlatformGlobals();
}
