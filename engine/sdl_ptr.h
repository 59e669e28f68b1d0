#pragma once

#include <SDL/SDL.h>

#include <memory>

struct SurfaceDeleter {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};

// A picture surface with one owner.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
