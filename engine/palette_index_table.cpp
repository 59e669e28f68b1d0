/*
 * Gets a palette's 5-6-5 to 8-bit table from a single SDL blit and keeps it until a different
 * palette is asked for.
 */
#include "engine/palette_index_table.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/pixel_values.h"
#include "platform/sdl_ptr.h"

namespace {

struct TIndexTable {
  std::vector<SDL_Color> Colours;
  std::array<uint8_t, 65536> Indexes;
};

std::unique_ptr<TIndexTable> Last;

// The sizes are compared first, so memcmp stays within both arrays.
bool HasColours(const SDL_Palette& Palette, const std::vector<SDL_Color>& Colours) {
  return static_cast<std::size_t>(Palette.ncolors) == Colours.size() &&
         std::memcmp(Palette.colors, Colours.data(), Colours.size() * sizeof(SDL_Color)) == 0;
}

std::unique_ptr<TIndexTable> Convert(const SDL_Palette& Palette) {
  SurfacePtr Values = EveryPixelValue();
  SurfacePtr Indexes(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 8, 0, 0, 0, 0));
  if (!Values || !Indexes || Palette.ncolors != Indexes->format->palette->ncolors) return nullptr;
  SDL_SetColors(Indexes.get(), Palette.colors, 0, Palette.ncolors);
  if (SDL_BlitSurface(Values.get(), nullptr, Indexes.get(), nullptr) != 0) return nullptr;
  auto Table = std::make_unique<TIndexTable>();
  Table->Colours.assign(Palette.colors, Palette.colors + Palette.ncolors);
  for (int Row = 0; Row < 256; ++Row) {
    // Copied row by row because the pitch may exceed 256; value 0x1234, at row 18 and column 52,
    // ends up at entry 4660.
    std::memcpy(Table->Indexes.data() + Row * 256,
                static_cast<const Uint8*>(Indexes->pixels) + Row * Indexes->pitch, 256);
  }
  return Table;
}

}  // namespace

const uint8_t* PaletteIndexTable(const SDL_Palette& Palette) {
  // Replacing Last frees the old table, so pointers returned for the previous palette end here. A
  // failed conversion leaves Last null, and the next call tries again.
  if (!Last || !HasColours(Palette, Last->Colours)) Last = Convert(Palette);
  return Last ? Last->Indexes.data() : nullptr;
}
