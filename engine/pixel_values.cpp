/*
 * Recognises the 5-6-5 format and builds the picture of all its values from which conversions are
 * learned.
 */
#include "engine/pixel_values.h"

bool Is565(const SDL_PixelFormat& Format) {
  return Format.BitsPerPixel == 16 && Format.BytesPerPixel == 2 && Format.Rmask == 0xF800 &&
         Format.Gmask == 0x07E0 && Format.Bmask == 0x001F && Format.Amask == 0;
}

SurfacePtr EveryPixelValue() {
  SurfacePtr Values(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 16, 0xF800, 0x07E0, 0x001F, 0));
  if (!Values) return nullptr;
  for (int Row = 0; Row < 256; ++Row) {
    auto* Pixels =
        reinterpret_cast<Uint16*>(static_cast<Uint8*>(Values->pixels) + Row * Values->pitch);
    for (int Column = 0; Column < 256; ++Column) {
      // Row 18, column 52 gets 18 x 256 + 52 = 4660, or 0x1234.
      Pixels[Column] = static_cast<Uint16>(Row << 8 | Column);
    }
  }
  return Values;
}
