#include "tests/support/platform/platform_globals.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "platform/tick_count.h"

void ResetPlatformGlobals() {
  // The mixer counts its openings; close them all so the next test opens afresh.
  while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
  SDL_Quit();
  SetTickSource({});
}
