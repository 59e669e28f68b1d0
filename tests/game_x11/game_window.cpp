/*
 * Reads the X window's id through SDL_GetWMInfo, which needs Info.version set beforehand.
 */
#include "tests/game_x11/game_window.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>

std::string GameWindowId() {
  SDL_SysWMinfo Info;
  SDL_VERSION(&Info.version);
  if (SDL_GetWMInfo(&Info) != 1) return "";
  return std::to_string(Info.info.x11.wmwindow);
}
