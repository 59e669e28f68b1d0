#pragma once

#include <SDL/SDL.h>

#include "platform/sdl_ptr.h"

// The sprites' own format: 5 bits of red, 6 of green, 5 of blue, in 16 bits.
bool Is565(const SDL_PixelFormat& Format);

// A 256 by 256 picture in the sprites' 5-6-5 format holding each of the 65,536 pixel values
// once, value 256 x row + column: SDL's blit of it shows what SDL makes of every value. Null when
// SDL cannot make it.
SurfacePtr EveryPixelValue();
