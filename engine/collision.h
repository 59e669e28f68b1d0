#pragma once

#include <SDL/SDL.h>

#include <cstdint>

// Whether the part R1 of S1 with its top-left corner at (L1, T1) and the part R2
// of S2 at (L2, T2) have a point where both are opaque, that is not of their
// picture's colour-key value (0 for a picture that never had one). Each part
// must lie within its surface. Pictures of different depths, or of a depth other
// than 1 to 4 bytes per pixel, never touch.
bool PixelTest(SDL_Surface* S1, const SDL_Rect& R1, SDL_Surface* S2, const SDL_Rect& R2, int32_t L1,
               int32_t T1, int32_t L2, int32_t T2);
