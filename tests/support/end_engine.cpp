#include "tests/support/end_engine.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "engine/sprite_engine.h"

void EndEngineAndSdl() {
  if (Engine) Engine->Shutdown();
  BackBuffer.reset();
  Screen = nullptr;
  ScreenOffsetX = 0;
  ScreenOffsetY = 0;
  // The mixer counts its openings; close them all so the next test opens afresh.
  while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
  SDL_Quit();
}
