/*
 * Draws the same pairs of pictures once with the engine's blits and once with SDL's, and requires
 * equal results: pixels and, where a blit reports them, return value and rectangles. Pictures come
 * from fixed seeds, so a maker called twice gives two identical surfaces. The tables of pairs and
 * placements are crossed, so a new row in either is tested against the whole of the other. Blit is
 * held to SDL_UpperBlit, which clips; BlitWithin and TCellBlits are held to SDL_LowerBlit, which
 * does not. Two more tests run through the 16-bit pixel values with several colour keys.
 */
#include "engine/blit.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/pixel_values.h"
#include "platform/sdl_ptr.h"
#include "tests/support/engine/surface_bytes.h"

namespace {

using TColours = std::vector<SDL_Color>;

constexpr Uint32 Magenta = 0xF81F;

// 3 bits of red, 3 of green and 2 of blue in the index, spread evenly.
TColours EvenColours() {
  // For example, index 182 is 101 101 10 in binary: red and green are 5 * 255 / 7 = 182, blue is 2
  // * 255 / 3 = 170. The largest field values, 7 and 3, reach 255.
  TColours Colours(256);
  for (int Index = 0; Index < 256; ++Index) {
    Colours[Index].r = static_cast<Uint8>((Index >> 5) * 255 / 7);
    Colours[Index].g = static_cast<Uint8>((Index >> 2 & 7) * 255 / 7);
    Colours[Index].b = static_cast<Uint8>((Index & 3) * 255 / 3);
  }
  return Colours;
}

TColours RandomColours(uint32_t Seed) {
  // The C++ standard fixes the numbers mt19937 gives for a seed, so the colours are the same on
  // any platform.
  std::mt19937 Random(Seed);
  TColours Colours(256);
  for (SDL_Color& Colour : Colours) {
    Colour.r = static_cast<Uint8>(Random());
    Colour.g = static_cast<Uint8>(Random());
    Colour.b = static_cast<Uint8>(Random());
  }
  return Colours;
}

// Sixteen colours, each sixteen times: many indexes are equally near a colour.
TColours FewColours() {
  // Index 35 repeats colour 3. Since the tests compare stored indexes and not colours, the engine
  // has to break ties just as SDL does.
  TColours Colours = RandomColours(16);
  for (int Index = 16; Index < 256; ++Index) Colours[Index] = Colours[Index % 16];
  return Colours;
}

// Bytes from a fixed seed, so that two pictures made alike are alike; at 16 bits one pixel in
// four is magenta, the sprites' see-through colour.
void Fill(SDL_Surface& Surface, uint32_t Seed) {
  std::mt19937 Random(Seed);
  for (int Row = 0; Row < Surface.h; ++Row) {
    // Rows begin a pitch apart, and the random bytes stop at the last pixel: a 37-pixel row of 16
    // bits has 74 bytes but a pitch of 76.
    auto* Bytes = static_cast<Uint8*>(Surface.pixels) + Row * Surface.pitch;
    for (int Byte = 0; Byte < Surface.w * Surface.format->BytesPerPixel; ++Byte) {
      Bytes[Byte] = static_cast<Uint8>(Random());
    }
    if (Surface.format->BytesPerPixel != 2) continue;
    auto* Pixels = reinterpret_cast<Uint16*>(Bytes);
    for (int X = 0; X < Surface.w; ++X) {
      if (Random() % 4 == 0) Pixels[X] = Magenta;
    }
  }
}

SurfacePtr Picture(int Width, int Height, int Depth, uint32_t Seed) {
  // With zero masks SDL picks its default layout: 5-6-5 at 16 bits, a palette at 8.
  SurfacePtr Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, Width, Height, Depth, 0, 0, 0, 0));
  Fill(*Surface, Seed);
  return Surface;
}

// Takes the surface over and hands it back, so makers can be nested around Picture(). The key is a
// raw pixel value, which at 8 bits means a palette index.
SurfacePtr Keyed(SurfacePtr Surface, Uint32 Key) {
  SDL_SetColorKey(Surface.get(), SDL_SRCCOLORKEY, Key);
  return Surface;
}

SurfacePtr Coloured(SurfacePtr Surface, const TColours& Colours) {
  // SDL takes a non-const pointer but copies from it, hence the cast. The surface needs a palette,
  // so this is for 8-bit pictures.
  SDL_SetColors(Surface.get(), const_cast<SDL_Color*>(Colours.data()), 0,
                static_cast<int>(Colours.size()));
  return Surface;
}

// The placements below are worked out for this 37 x 23 source and the 50 x 40 targets; change a
// size and their edge cases no longer sit on the edge.
SurfacePtr Sprite565(uint32_t Seed = 1) { return Picture(37, 23, 16, Seed); }

SurfacePtr Screen565() { return Picture(50, 40, 16, 2); }

SurfacePtr Screen8(const TColours& Colours) { return Coloured(Picture(50, 40, 8, 3), Colours); }

using TMake = std::function<SurfacePtr()>;

// Two pictures: the one drawn and the one drawn on; no target draws a picture onto itself.
struct TPair {
  const char* Name;
  // Makers rather than surfaces, because a blit alters its target and each run needs a fresh one.
  TMake Source;
  TMake Target;
};

// Key 0 must be told from no key at all. The key 0x1F81F has magenta in its low 16 bits and one
// bit above them, so its rows show whether the engine treats the surplus bit as SDL does.
const TPair Pairs[] = {
    {"5-6-5 onto 5-6-5", [] { return Sprite565(); }, Screen565},
    {"5-6-5 keyed with magenta onto 5-6-5", [] { return Keyed(Sprite565(), Magenta); }, Screen565},
    {"5-6-5 keyed with black onto 5-6-5", [] { return Keyed(Sprite565(), 0); }, Screen565},
    {"5-6-5 keyed wider than its pixels onto 5-6-5", [] { return Keyed(Sprite565(), 0x1F81F); },
     Screen565},
    {"5-6-5 onto 8 bits of the 3-3-2 colours", [] { return Sprite565(); },
     [] { return Screen8(EvenColours()); }},
    {"5-6-5 keyed onto 8 bits of the 3-3-2 colours", [] { return Keyed(Sprite565(), Magenta); },
     [] { return Screen8(EvenColours()); }},
    {"5-6-5 onto 8 bits of random colours", [] { return Sprite565(); },
     [] { return Screen8(RandomColours(4)); }},
    {"5-6-5 keyed wider than its pixels onto 8 bits of the 3-3-2 colours",
     [] { return Keyed(Sprite565(), 0x1F81F); }, [] { return Screen8(EvenColours()); }},
    {"5-6-5 keyed onto 8 bits of sixteen colours", [] { return Keyed(Sprite565(), Magenta); },
     [] { return Screen8(FewColours()); }},
    {"8 bits onto 8 bits of the same colours",
     [] { return Coloured(Picture(37, 23, 8, 5), EvenColours()); },
     [] { return Screen8(EvenColours()); }},
    {"8 bits onto 8 bits of other colours",
     [] { return Coloured(Picture(37, 23, 8, 5), RandomColours(6)); },
     [] { return Screen8(EvenColours()); }},
    {"8 bits keyed onto 8 bits of the same colours",
     [] { return Keyed(Coloured(Picture(37, 23, 8, 5), EvenColours()), 7); },
     [] { return Screen8(EvenColours()); }},
    {"5-6-5 at half alpha onto 5-6-5",
     [] {
       SurfacePtr Source = Sprite565();
       SDL_SetAlpha(Source.get(), SDL_SRCALPHA, 128);
       return Source;
     },
     Screen565},
    {"5-6-5 onto 32 bits", [] { return Sprite565(); }, [] { return Picture(50, 40, 32, 7); }},
    {"32 bits onto 5-6-5", [] { return Picture(37, 23, 32, 8); }, Screen565},
    {"5-6-5 onto a locked 5-6-5", [] { return Sprite565(); },
     [] {
       SurfacePtr Target = Screen565();
       // SDL_UpperBlit refuses a locked surface and returns an error, so Blit must return the same
       // and leave the pixels as they were.
       SDL_LockSurface(Target.get());
       return Target;
     }},
};

// Where the source goes: its rectangle (none: all of it), the target's corner (none: 0, 0) and
// the target's clip area (none: all of it). A target rectangle's size never counts.
struct TPlacement {
  const char* Name;
  std::optional<SDL_Rect> From;
  std::optional<SDL_Rect> To;
  std::optional<SDL_Rect> Clip;
};

// Several rows pass an edge by one pixel, where a wrong comparison shows: 18 + 20 = 38 passes the
// source's width of 37, and 14 + 37 = 51 the target's 50. A part that starts at -4, -3 loses those
// columns and rows, and its target corner moves along, from 9, 4 to 13, 7.
const TPlacement Placements[] = {
    {"all of it at 0, 0, no rectangles", {}, {}, {}},
    {"all of it at 5, 7", {}, SDL_Rect{5, 7, 99, 99}, {}},
    {"a part at 9, 4", SDL_Rect{3, 2, 20, 15}, SDL_Rect{9, 4, 0, 0}, {}},
    {"a part starting left of and above the source",
     SDL_Rect{-4, -3, 20, 15},
     SDL_Rect{9, 4, 0, 0},
     {}},
    {"a part running past the source's right and bottom",
     SDL_Rect{30, 18, 20, 15},
     SDL_Rect{1, 1, 0, 0},
     {}},
    {"a part one pixel past the source's right and bottom",
     SDL_Rect{18, 9, 20, 15},
     SDL_Rect{1, 1, 0, 0},
     {}},
    {"a part wholly off the source", SDL_Rect{100, 0, 20, 15}, SDL_Rect{1, 1, 0, 0}, {}},
    {"an empty part", SDL_Rect{3, 2, 0, 15}, SDL_Rect{9, 4, 0, 0}, {}},
    {"cut at the target's left and top", {}, SDL_Rect{-10, -5, 0, 0}, {}},
    {"cut at the target's right and bottom", {}, SDL_Rect{30, 30, 0, 0}, {}},
    {"one pixel past the target's right and bottom", {}, SDL_Rect{14, 18, 0, 0}, {}},
    {"one pixel past the clip area's left and top",
     {},
     SDL_Rect{5, 3, 0, 0},
     SDL_Rect{6, 4, 40, 30}},
    {"wholly off the target", {}, SDL_Rect{60, 3, 0, 0}, {}},
    {"cut by the clip area on every side", {}, SDL_Rect{2, 3, 0, 0}, SDL_Rect{6, 4, 30, 20}},
    {"wholly outside the clip area", {}, SDL_Rect{0, 0, 0, 0}, SDL_Rect{40, 30, 10, 10}},
};

// One blit of a pair, the engine's or SDL's: what it returns, and the rectangles and the target
// after it.
struct TOutcome {
  int Result = 0;
  std::optional<SDL_Rect> From;
  std::optional<SDL_Rect> To;
  std::vector<uint8_t> Target;
  std::vector<uint8_t> Source;
};

using TBlit = int (*)(SDL_Surface*, SDL_Rect*, SDL_Surface*, SDL_Rect*);

TOutcome BlitPair(const TPair& Pair, const TPlacement& Place, TBlit Blitter) {
  SurfacePtr Source = Pair.Source();
  SurfacePtr Target = Pair.Target();
  if (Place.Clip) SDL_SetClipRect(Target.get(), &*Place.Clip);
  // The rectangles are copied because SDL_UpperBlit writes the clipped target rectangle back; both
  // blitters have to start from the placement's own values.
  TOutcome Outcome{0, Place.From, Place.To, {}, {}};
  Outcome.Result = Blitter(Source.get(), Outcome.From ? &*Outcome.From : nullptr, Target.get(),
                           Outcome.To ? &*Outcome.To : nullptr);
  Outcome.Target = SurfaceBytes(*Target);
  Outcome.Source = SurfaceBytes(*Source);
  return Outcome;
}

std::string RectText(const std::optional<SDL_Rect>& Rect) {
  if (!Rect) return "none";
  return std::to_string(Rect->x) + "," + std::to_string(Rect->y) + " " + std::to_string(Rect->w) +
         "x" + std::to_string(Rect->h);
}

void ExpectSame(const TOutcome& Ours, const TOutcome& Sdls, const std::string& Name) {
  EXPECT_EQ(Ours.Result, Sdls.Result) << Name;
  EXPECT_EQ(RectText(Ours.From), RectText(Sdls.From)) << Name;
  EXPECT_EQ(RectText(Ours.To), RectText(Sdls.To)) << Name;
  // Compared inside EXPECT_TRUE, so a failure prints one sentence and not thousands of bytes.
  EXPECT_TRUE(Ours.Target == Sdls.Target) << Name << ": the target's pixels differ";
  EXPECT_TRUE(Ours.Source == Sdls.Source) << Name << ": the source's pixels differ";
}

TEST(BlitTest, GivesSdlsBlitForEveryPairOfPicturesAndEveryPlacement) {
  for (const TPair& Pair : Pairs) {
    for (const TPlacement& Place : Placements) {
      ExpectSame(BlitPair(Pair, Place, Blit), BlitPair(Pair, Place, SDL_UpperBlit),
                 std::string(Pair.Name) + ", " + Place.Name);
    }
  }
}

// SDL_LowerBlit does no clipping, so the rectangles must fit by themselves: 21 + 16 = 37 and 34 +
// 16 = 50 just do. The narrow cell at 40, 2 lies outside its clip area and is still drawn.
TEST(BlitTest, WithinBothPicturesGivesSdlsLowerBlit) {
  // Rectangles of the same size inside both pictures, as the cells of a sprite are.
  const TPlacement Inside[] = {
      {"a cell at 0, 0", SDL_Rect{0, 0, 16, 16}, SDL_Rect{0, 0, 16, 16}, {}},
      {"a cell at the far corners", SDL_Rect{21, 7, 16, 16}, SDL_Rect{34, 24, 16, 16}, {}},
      {"a narrow cell, clip area or not", SDL_Rect{3, 1, 5, 20}, SDL_Rect{40, 2, 5, 20},
       SDL_Rect{0, 0, 10, 10}},
      {"an empty cell", SDL_Rect{3, 1, 0, 20}, SDL_Rect{40, 2, 0, 20}, {}},
  };
  for (const TPair& Pair : Pairs) {
    for (const TPlacement& Place : Inside) {
      ExpectSame(BlitPair(Pair, Place, BlitWithin), BlitPair(Pair, Place, SDL_LowerBlit),
                 std::string(Pair.Name) + ", " + Place.Name);
    }
  }
}

TEST(BlitTest, ASpritesCellsAreDrawnAsSdlsLowerBlitDrawsEach) {
  const struct {
    const char* Name;
    TMake Bank;
    TMake Picture;
  } Pictures[] = {
      {"5-6-5 onto 5-6-5", [] { return Picture(200, 20, 16, 12); },
       [] { return Picture(130, 40, 16, 13); }},
      {"5-6-5 onto a keyed 5-6-5", [] { return Picture(200, 20, 16, 12); },
       [] { return Keyed(Picture(130, 40, 16, 13), Magenta); }},
      {"5-6-5 onto 8 bits", [] { return Picture(200, 20, 16, 12); },
       [] { return Coloured(Picture(130, 40, 8, 13), EvenColours()); }},
      {"5-6-5 at half alpha onto 5-6-5",
       [] {
         SurfacePtr Bank = Picture(200, 20, 16, 12);
         SDL_SetAlpha(Bank.get(), SDL_SRCALPHA, 128);
         return Bank;
       },
       [] { return Picture(130, 40, 16, 13); }},
  };
  // Cell sizes whose rows the engine copies at a size known in advance, and one it does not.
  const struct { int Width, Height; } Sizes[] = {{16, 16}, {32, 8}, {64, 4}, {7, 5}};
  for (const auto& Pair : Pictures) {
    for (const auto& Size : Sizes) {
      const std::string Name = Pair.Name + std::string(", cells of ") + std::to_string(Size.Width) +
                               "x" + std::to_string(Size.Height);
      // Bank and Ours are declared before Cells, which gets bare pointers to them, and so they
      // outlive it.
      SurfacePtr Bank = Pair.Bank();
      SurfacePtr Ours = Pair.Picture();
      SurfacePtr Sdls = Pair.Picture();
      const TCellBlits Cells(Bank.get(), Ours.get(), Size.Width, Size.Height);
      // Cells at both ends of the bank, put at both edges of the picture and between.
      const int Places[][3] = {{0, 0, 0},
                               {2 * Size.Width, 11, 3},
                               {200 - Size.Width, 1, 2},
                               {Size.Width, 130 - Size.Width, 40 - Size.Height}};
      // The three numbers are the cell's x in the bank and its corner in the picture. For 16 x 16
      // cells the last two places are 184 to 1, 2 and 16 to 114, 24: the first is flush with the
      // bank's right edge, the second with the picture's lower right corner.
      for (const auto& Place : Places) {
        Cells.Within(Place[0], Place[1], Place[2]);
        SDL_Rect Source{static_cast<Sint16>(Place[0]), 0, static_cast<Uint16>(Size.Width),
                        static_cast<Uint16>(Size.Height)};
        SDL_Rect Target{static_cast<Sint16>(Place[1]), static_cast<Sint16>(Place[2]),
                        static_cast<Uint16>(Size.Width), static_cast<Uint16>(Size.Height)};
        SDL_LowerBlit(Bank.get(), &Source, Sdls.get(), &Target);
      }
      EXPECT_TRUE(SurfaceBytes(*Ours) == SurfaceBytes(*Sdls)) << Name << ": the pixels differ";
    }
  }
}

// Every 5-6-5 value drawn over a target of known pixels, with and without a colour key.
void ExpectEveryValueAsSdlDraws(const std::function<SurfacePtr()>& MakeTarget,
                                const std::string& Name) {
  const std::optional<Uint32> Keys[] = {std::nullopt, Magenta, 0x0000, 0xFFFF};
  for (const std::optional<Uint32>& Key : Keys) {
    const std::string KeyName = Name + ", key " + (Key ? std::to_string(*Key) : "none");
    std::vector<uint8_t> Drawn[2];
    // Run 0 is the engine's and run 1 SDL's, both with newly made values and target.
    for (int Run = 0; Run < 2; ++Run) {
      SurfacePtr Values = EveryPixelValue();
      ASSERT_NE(Values, nullptr);
      if (Key) SDL_SetColorKey(Values.get(), SDL_SRCCOLORKEY, *Key);
      // There are 65,536 values of 16 bits, which is 256 x 256, the size of the targets the
      // callers make.
      SurfacePtr Target = MakeTarget();
      // A failed assertion leaves only this function, so the palette test goes on to its next
      // palette.
      ASSERT_EQ((Run == 0 ? Blit : SDL_UpperBlit)(Values.get(), nullptr, Target.get(), nullptr), 0)
          << KeyName;
      Drawn[Run] = SurfaceBytes(*Target);
    }
    EXPECT_TRUE(Drawn[0] == Drawn[1]) << KeyName << ": the pixels differ from SDL's";
  }
}

TEST(BlitTest, EveryValueOntoEightBitsIsSdlsIndexForEveryPalette) {
  const struct {
    const char* Name;
    TColours Colours;
  } Palettes[] = {
      {"the 3-3-2 colours", EvenColours()},
      {"random colours", RandomColours(9)},
      {"sixteen colours", FewColours()},
      // The table of the first palette must not stand for the last.
      {"the 3-3-2 colours again", EvenColours()},
  };
  for (const auto& Palette : Palettes) {
    ExpectEveryValueAsSdlDraws(
        [&Palette] { return Coloured(Picture(256, 256, 8, 10), Palette.Colours); }, Palette.Name);
  }
}

TEST(BlitTest, EveryValueOntoFiveSixFiveIsSdlsCopy) {
  ExpectEveryValueAsSdlDraws([] { return Picture(256, 256, 16, 11); }, "5-6-5");
}

}  // namespace
