#pragma once

// With X's headers: only for the files that speak to X themselves.
#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>

// Fills Info with SDL's X connection and the window that SDL made for the window manager, the
// game's window; false when SDL video does not run on X (SDL's dummy driver) or has made none.
inline bool GetSdlX11Window(SDL_SysWMinfo& Info) {
  SDL_VERSION(&Info.version);
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetWMInfo(&Info) == 1 &&
         Info.subsystem == SDL_SYSWM_X11 && Info.info.x11.wmwindow != 0;
}
