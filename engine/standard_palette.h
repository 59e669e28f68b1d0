#pragma once

#include <cstdint>

// SDL's standard 256 colours, which it gives an 8-bit screen of its own on a deeper display and
// through which the game's 16-bit pictures are drawn at 8 bits: 3 bits of red, 3 of green and 2
// of blue in the index, each field's level spread over 0 to 255 by repeating its bits.

constexpr uint32_t SpreadLevel(uint32_t Level, int Bits) {
  uint32_t Value = 0;
  for (int Shift = 8 - Bits; Shift > -Bits; Shift -= Bits) {
    Value |= Shift >= 0 ? Level << Shift : Level >> -Shift;
  }
  return Value & 0xFF;
}

// The colour of an index, as 0xRRGGBB.
constexpr uint32_t StandardColour(uint32_t Index) {
  return SpreadLevel(Index >> 5 & 7, 3) << 16 | SpreadLevel(Index >> 2 & 7, 3) << 8 |
         SpreadLevel(Index & 3, 2);
}
