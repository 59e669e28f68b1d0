#pragma once

#include <SDL/SDL.h>

#include <cstdint>

// The 8-bit colour index that SDL's blit writes for each of the 65,536 values of a 5-6-5 pixel
// onto a picture with Palette: SDL's answer depends on nothing else, so SDL converts every value
// once and the table, indexed by the value, stands in for it. For palettes of 256 colours, as
// SDL gives every 8-bit picture. The last palette's table is kept; null for another palette, or
// when SDL cannot make the pictures to convert the values in.
const uint8_t* PaletteIndexTable(const SDL_Palette& Palette);
