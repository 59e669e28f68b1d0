/*
 * Stands in front of SDL_WM_SetIcon, records the icon's size and whether a video surface exists,
 * then passes the call to SDL's function, found through RTLD_NEXT.
 */
#include "tests/game/main_loop/window_icon_calls.h"

#include <SDL/SDL.h>
#include <dlfcn.h>

std::vector<TIconCall>& IconCalls() {
  static std::vector<TIconCall> Calls;
  return Calls;
}

// Comes before SDL's own, which it calls on.
extern "C" void SDL_WM_SetIcon(SDL_Surface* Icon, Uint8* Mask) {
  using TSetIcon = void (*)(SDL_Surface*, Uint8*);
  static const auto SdlSetIcon = reinterpret_cast<TSetIcon>(dlsym(RTLD_NEXT, "SDL_WM_SetIcon"));
  IconCalls().push_back({Icon ? Icon->w : 0, Icon ? Icon->h : 0, SDL_GetVideoSurface() != nullptr});
  SdlSetIcon(Icon, Mask);
}
