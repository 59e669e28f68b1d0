/*
 * Compares the colour that EightBitColour predicts with what SDL shows on an 8-bit screen, and
 * checks the palette check that reports colours straying too far. The first test blits a picture
 * holding each 16-bit value once and looks the resulting pixels up in the screen's palette. The
 * second writes one small palette for each row and compares the whole error text.
 */
#include "tools/datagen/eight_bit_colour.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/platform/error_of.h"
#include "tests/support/platform/temp_dir.h"

// Every 16-bit picture colour drawn onto an 8-bit screen by SDL itself, as the game draws its
// pictures: each must show as EightBitColour says.
TEST(EightBitColour, IsTheColourSdlShowsOnAnEightBitScreen) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Surface* Screen = SDL_SetVideoMode(256, 256, 8, 0);
  ASSERT_NE(Screen, nullptr) << SDL_GetError();
  // The game's pictures: 16 bits, SDL's own 5-6-5 layout.
  SDL_Surface* Picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 16, 0, 0, 0, 0);
  ASSERT_NE(Picture, nullptr) << SDL_GetError();
  SDL_LockSurface(Picture);
  for (int Y = 0; Y < 256; ++Y) {
    for (int X = 0; X < 256; ++X) {
      // The row is the high byte and the column the low one, so pixel (31, 0) holds 0x001F, full
      // blue. Rows are found through pitch, which counts bytes and may exceed the width of the
      // pixels.
      reinterpret_cast<Uint16*>(static_cast<Uint8*>(Picture->pixels) + Y * Picture->pitch)[X] =
          static_cast<Uint16>(Y * 256 + X);
    }
  }
  // SDL does not blit a locked surface, so the lock ends before the blit.
  SDL_UnlockSurface(Picture);
  ASSERT_EQ(SDL_BlitSurface(Picture, nullptr, Screen, nullptr), 0) << SDL_GetError();

  int Wrong = 0;
  SDL_LockSurface(Screen);
  // Ten wrong colours end both loops, so that a general mismatch does not print thousands of
  // failures.
  for (int Y = 0; Y < 256 && Wrong < 10; ++Y) {
    for (int X = 0; X < 256 && Wrong < 10; ++X) {
      // For 0xF800 the colour below is 0xFF0307: red 31 gives 31 << 3 | 7 = 255, green 0 gives 3
      // and blue 0 gives 7.
      const Uint16 Value = static_cast<Uint16>(Y * 256 + X);
      // The palette's colour with every bit that 16 bits drop set: those never count.
      const uint32_t Colour = ((Value >> 11) << 3 | 7) << 16 | (((Value >> 5) & 63) << 2 | 3) << 8 |
                              ((Value & 31) << 3 | 7);
      // An 8-bit pixel is only an index; the colour seen stands in the screen's palette.
      const SDL_Color Shown =
          Screen->format->palette
              ->colors[static_cast<Uint8*>(Screen->pixels)[Y * Screen->pitch + X]];
      const uint32_t Expected = uint32_t(Shown.r) << 16 | uint32_t(Shown.g) << 8 | Shown.b;
      if (EightBitColour(Colour) != Expected) {
        ++Wrong;
        ADD_FAILURE() << std::hex << "0x" << Colour << " shows as 0x" << Expected << ", not 0x"
                      << EightBitColour(Colour);
      }
    }
  }
  SDL_UnlockSurface(Screen);
  SDL_FreeSurface(Picture);
  SDL_Quit();
}

TEST(EightBitColour, ThePaletteCheckNamesAColourThatStraysAndBothValues) {
  struct Row {
    const char* Name;
    const char* Line;
    std::string Error;  // after the palette's path; "" when the colour keeps to the bounds
  };
  // The failing rows break different bounds: the cheek only that of hue (16.1 over 6.0), the teal
  // only lightness (9.9 over 8.0), the grey only distance (25.5 over 20.0), and the first charcoal
  // both hue and distance.
  const Row Rows[] = {
      {"shown as it is", "x   73  73  85  slate", ""},
      {"a dark grey-violet whose blue is lost turns olive", "x   48  46  62  charcoal",
       ": \"charcoal\" 48 46 62 shows as 36 36 0 at 8 bits per pixel (hue 29.9, lightness -6.3, "
       "distance 32.0; at most 6.0, 8.0 and 20.0)"},
      {"the same grey-violet with blue enough to keep", "x   46  44  70  charcoal", ""},
      {"a pink turning orange changes its hue", "x  255 112 120  cheek",
       ": \"cheek\" 255 112 120 shows as 255 109 85 at 8 bits per pixel (hue 16.1, lightness "
       "-1.1, distance 18.1; at most 6.0, 8.0 and 20.0)"},
      {"a pale teal shown too light", "x  160 226 220  teal-light",
       ": \"teal-light\" 160 226 220 shows as 182 255 255 at 8 bits per pixel (hue 3.3, "
       "lightness 9.9, distance 10.5; at most 6.0, 8.0 and 20.0)"},
      {"a grey turning blue strays too far", "x  122 120 138  grey",
       ": \"grey\" 122 120 138 shows as 109 109 170 at 8 bits per pixel (hue 0.3, lightness "
       "-2.8, distance 25.5; at most 6.0, 8.0 and 20.0)"},
  };
  TempDir Folder;
  const std::string Path = Folder.File("palette.txt");
  for (const Row& R : Rows) {
    // The see-through entry is needed because ReadPalette refuses a palette without one, and it
    // runs outside ErrorOf, where its error would end the test.
    WriteFileBytes(Path, std::string(".  255   0 255  see-through\n") + R.Line + "\n");
    const Palette Colours = ReadPalette(Path);
    const std::string Error = ErrorOf<std::runtime_error>([&] { CheckEightBitColours(Colours); });
    EXPECT_EQ(Error, R.Error.empty() ? "" : Path + R.Error) << R.Name;
  }
}
