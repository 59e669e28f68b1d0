/*
 * Checks TDisplayConversion against SDL itself: the same source surface goes through Convert into
 * one display surface and through SDL_BlitSurface into another with the same masks, and the bytes
 * of the two must match. One test does this for 16-bit pixel values and one for 8-bit palette
 * indexes, both over the formats in DisplayFormats. The last test turns to Make alone, which must
 * give a null pointer for the pairs of surfaces it does not serve.
 */
#include "engine/display_conversion.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "engine/pixel_values.h"
#include "platform/sdl_ptr.h"
#include "tests/support/engine/surface_bytes.h"

namespace {

struct TMasks {
  Uint32 R, G, B, A;
};

SurfacePtr Display(int Height, const TMasks& Masks) {
  return SurfacePtr(
      SDL_CreateRGBSurface(SDL_SWSURFACE, 256, Height, 32, Masks.R, Masks.G, Masks.B, Masks.A));
}

// Displays of 32 bits with their colours in every order and place.
const struct {
  const char* Name;
  // The alpha mask is zero in every row: the last test expects Make to refuse 5-6-5 onto a display
  // with an alpha byte, so such a row would stop at the null check. The last row keeps 2, 3 and 3
  // bits of red, green and blue, so low bits are dropped: a red of 31 ends as 3.
  TMasks Masks;
} DisplayFormats[] = {
    {"red, green, blue in the low three bytes", {0xFF0000, 0x00FF00, 0x0000FF, 0}},
    {"blue, green, red in the low three bytes", {0x0000FF, 0x00FF00, 0xFF0000, 0}},
    {"in the high three bytes", {0xFF000000, 0x00FF0000, 0x0000FF00, 0}},
    {"blue, green, red in the high three bytes", {0x0000FF00, 0x00FF0000, 0xFF000000, 0}},
    {"fewer bits than the screen's", {0xC0, 0x38, 0x07, 0}},
};

TEST(DisplayConversionTest, EveryValueComesOutAsSdlsBlitPutsItForEveryDisplayFormat) {
  const SurfacePtr Values = EveryPixelValue();
  ASSERT_NE(Values, nullptr);
  for (const auto& R : DisplayFormats) {
    const SurfacePtr Ours = Display(256, R.Masks);
    const SurfacePtr Sdls = Display(256, R.Masks);
    const std::unique_ptr<TDisplayConversion> Conversion = TDisplayConversion::Make(*Values, *Ours);
    ASSERT_NE(Conversion, nullptr) << R.Name;
    // Each row in pieces of every length from 1 to 13 in turn, so that pieces start anywhere
    // and end with pixels after their last eight.
    for (int Row = 0, Piece = 1; Row < 256; ++Row) {
      const auto* From = static_cast<const Uint8*>(Values->pixels) + Row * Values->pitch;
      auto* To = reinterpret_cast<Uint32*>(static_cast<Uint8*>(Ours->pixels) + Row * Ours->pitch);
      // Piece is not reset at a new row, so the starts shift between rows. Row 0 runs through 1 to
      // 13 twice, which reaches X 182, then 1 to 11 up to 248, where a piece of 12 is clipped to
      // the 8 pixels left; row 1 then begins with 13.
      for (int X = 0; X < 256; X += Piece, Piece = Piece % 13 + 1) {
        // From counts bytes and a source pixel takes two, hence X * 2; To counts whole 32-bit
        // pixels.
        Conversion->Convert(From + X * 2, To + X, std::min(Piece, 256 - X));
      }
    }
    ASSERT_EQ(SDL_BlitSurface(Values.get(), nullptr, Sdls.get(), nullptr), 0) << R.Name;
    EXPECT_TRUE(SurfaceBytes(*Ours) == SurfaceBytes(*Sdls)) << R.Name << ": the pixels differ";
  }
}

TEST(DisplayConversionTest, EveryIndexComesOutAsSdlsBlitPutsItForEveryDisplayFormat) {
  // The fixed seed gives the same 256 colours on every run, so a failure can be repeated.
  std::mt19937 Random(5);
  SDL_Color Colours[256];
  for (SDL_Color& Colour : Colours) {
    Colour.r = static_cast<Uint8>(Random());
    Colour.g = static_cast<Uint8>(Random());
    Colour.b = static_cast<Uint8>(Random());
  }
  for (const auto& D : DisplayFormats) {
    const SurfacePtr Indexes(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, 8, 0, 0, 0, 0));
    SDL_SetColors(Indexes.get(), Colours, 0, 256);
    for (int Index = 0; Index < 256; ++Index) {
      // The indexes run backwards, from 255 at X 0 to 0 at X 255, so a conversion that took the
      // position for the index would show.
      static_cast<Uint8*>(Indexes->pixels)[Index] = static_cast<Uint8>(255 - Index);
    }
    const SurfacePtr Ours = Display(1, D.Masks);
    const SurfacePtr Sdls = Display(1, D.Masks);
    const std::unique_ptr<TDisplayConversion> Conversion =
        TDisplayConversion::Make(*Indexes, *Ours);
    ASSERT_NE(Conversion, nullptr) << D.Name;
    // In pieces of every length from 1 to 13 in turn, as the values above.
    for (int X = 0, Piece = 1; X < 256; X += Piece, Piece = Piece % 13 + 1) {
      Conversion->Convert(static_cast<const Uint8*>(Indexes->pixels) + X,
                          static_cast<Uint32*>(Ours->pixels) + X, std::min(Piece, 256 - X));
    }
    ASSERT_EQ(SDL_BlitSurface(Indexes.get(), nullptr, Sdls.get(), nullptr), 0) << D.Name;
    EXPECT_TRUE(SurfaceBytes(*Ours) == SurfaceBytes(*Sdls)) << D.Name << ": the pixels differ";
  }
}

TEST(DisplayConversionTest, IsMadeOnlyWhereItGivesSdlsPixels) {
  const struct {
    const char* Name;
    int ScreenDepth;
    TMasks Screen;
    int DisplayDepth;
    TMasks Display;
    bool Made;
  } Rows[] = {
      {"5-6-5 onto 32 bits", 16, {0xF800, 0x07E0, 0x001F, 0}, 32, {0, 0, 0, 0}, true},
      // SDL repeats the top bits of each colour in the bits below them there.
      {"5-6-5 onto 32 bits with an alpha byte",
       16,
       {0xF800, 0x07E0, 0x001F, 0},
       32,
       {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000},
       false},
      {"5-5-5 onto 32 bits", 16, {0x7C00, 0x03E0, 0x001F, 0}, 32, {0, 0, 0, 0}, false},
      {"8 bits onto 32 bits", 8, {0, 0, 0, 0}, 32, {0, 0, 0, 0}, true},
      {"8 bits onto 16 bits", 8, {0, 0, 0, 0}, 16, {0, 0, 0, 0}, false},
      {"5-6-5 onto 24 bits", 16, {0xF800, 0x07E0, 0x001F, 0}, 24, {0, 0, 0, 0}, false},
      {"5-6-5 onto 16 bits", 16, {0xF800, 0x07E0, 0x001F, 0}, 16, {0, 0, 0, 0}, false},
  };
  for (const auto& R : Rows) {
    const SurfacePtr Screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, R.ScreenDepth, R.Screen.R,
                                                 R.Screen.G, R.Screen.B, R.Screen.A));
    const SurfacePtr Shown(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, R.DisplayDepth, R.Display.R,
                                                R.Display.G, R.Display.B, R.Display.A));
    // Comparing with null gives a bool, so one check covers both the pairs that must be served and
    // those that must be refused.
    EXPECT_EQ(TDisplayConversion::Make(*Screen, *Shown) != nullptr, R.Made) << R.Name;
  }
}

}  // namespace
