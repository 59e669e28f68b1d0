#pragma once

#include <cstdint>

#include "tools/datagen/palette.h"

// The colour that SDL shows for Colour (0xRRGGBB) on a screen of 8 bits per pixel: the game's
// 16-bit pictures are drawn onto it through SDL's default palette of 3 bits of red, 3 of green and
// 2 of blue, each picture colour taking the entry that its high bits name.
uint32_t EightBitColour(uint32_t Colour);

// How far a colour lies from what an 8-bit screen shows for it, in CIE L*a*b* units.
struct TColourShift {
  double Lightness;  // the shown one's lightness less the colour's (L*)
  double Hue;        // the difference in hue (the part of the distance that is neither
                     // lightness nor the strength of the colour)
  double Distance;   // the whole distance (CIE 1976)
};
TColourShift EightBitShift(uint32_t Colour);

// The bounds a palette colour keeps to at 8 bits: its hue, about its lightness, and near it
// altogether.
inline constexpr double MaxHueShift = 6;
inline constexpr double MaxLightnessShift = 8;
inline constexpr double MaxColourDistance = 20;

// Throws std::runtime_error naming the palette file, the first colour that strays past a bound at
// 8 bits, its value and the value shown. The see-through magenta is never shown.
void CheckEightBitColours(const Palette& Colours);
