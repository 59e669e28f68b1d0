#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <memory>

struct SurfaceDeleter {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};

// A picture surface with one owner.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct ChunkDeleter {
  void operator()(Mix_Chunk* Chunk) const { Mix_FreeChunk(Chunk); }
};

// A loaded sound with one owner.
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
