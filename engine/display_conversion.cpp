/*
 * Turns runs of 8-bit or 5-6-5 pixels into 32-bit ones by rules learned from SDL itself. Make has
 * SDL blit a picture of every possible value and keeps either a table of 256 pixels or up to four
 * masked shifts, giving null when neither can be had. After that the object no longer changes, and
 * Convert picks the table or the shifts for each run. Where SSE2 is available its loops do the
 * bulk, and plain loops finish the remainder with the same results.
 */
#include "engine/display_conversion.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/pixel_values.h"

std::unique_ptr<TDisplayConversion> TDisplayConversion::Make(const SDL_Surface& From,
                                                             const SDL_Surface& To) {
  const SDL_PixelFormat& Screen = *From.format;
  const SDL_PixelFormat& Display = *To.format;
  if (Display.BitsPerPixel != 32 || Display.BytesPerPixel != 4) return nullptr;
  // The constructor is private, out of std::make_unique's reach. A failed attempt may leave the
  // object partly filled; it is dropped with the null return.
  std::unique_ptr<TDisplayConversion> Conversion(new TDisplayConversion);
  if (Screen.BitsPerPixel == 8 && Screen.BytesPerPixel == 1 && Screen.palette) {
    if (!Conversion->TakeIndexes(*Screen.palette, Display)) return nullptr;
  } else if (!Is565(Screen) || !Conversion->TakeShifts(Display)) {
    return nullptr;
  }
  return Conversion;
}

// Blits a one-row picture whose pixel n holds index n, so the converted row is itself the table.
bool TDisplayConversion::TakeIndexes(const SDL_Palette& Palette, const SDL_PixelFormat& Display) {
  SurfacePtr Values(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, 8, 0, 0, 0, 0));
  SurfacePtr Converted(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, 32, Display.Rmask, Display.Gmask,
                                            Display.Bmask, Display.Amask));
  if (!Values || !Converted || Palette.ncolors != Values->format->palette->ncolors) return false;
  // The colours must be in place before the blit, which maps each index through the palette.
  SDL_SetColors(Values.get(), Palette.colors, 0, Palette.ncolors);
  for (int Index = 0; Index < 256; ++Index) {
    static_cast<Uint8*>(Values->pixels)[Index] = static_cast<Uint8>(Index);
  }
  if (SDL_BlitSurface(Values.get(), nullptr, Converted.get(), nullptr) != 0) return false;
  // A single row of 256 four-byte pixels, 1024 bytes, so the pitch plays no part.
  std::memcpy(ByIndex.data(), Converted->pixels, sizeof ByIndex);
  Indexed = true;
  return true;
}

bool TDisplayConversion::TakeShifts(const SDL_PixelFormat& Display) {
  SurfacePtr Values = EveryPixelValue();
  SurfacePtr Converted(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 32, Display.Rmask,
                                            Display.Gmask, Display.Bmask, Display.Amask));
  if (!Values || !Converted ||
      SDL_BlitSurface(Values.get(), nullptr, Converted.get(), nullptr) != 0) {
    return false;
  }
  // The value's high byte is its row and the low byte its column: 0x1234 is read at row 18, column
  // 52.
  const auto Sdl = [&Converted](Uint32 Value) {
    const Uint8* Row =
        static_cast<const Uint8*>(Converted->pixels) + (Value >> 8) * Converted->pitch;
    return reinterpret_cast<const Uint32*>(Row)[Value & 255];
  };

  // Each bit of the value alone shows where SDL puts it: on one bit of the display's pixel, or
  // nowhere. Bits that move alike share a shift.
  Fixed = Sdl(0);
  for (int Bit = 0; Bit < 16; ++Bit) {
    // The exclusive or with value 0's pixel leaves what this bit alone changes; bits set in both,
    // such as an opaque alpha, cancel out.
    const Uint32 Lands = Sdl(Uint32{1} << Bit) ^ Fixed;
    if (Lands == 0) continue;
    if (!std::has_single_bit(Lands)) return false;
    // If bit 11 lands on pixel bit 19, By is 8, giving Left 8 and Right 0; if it lands on bit 3,
    // By is -8, giving Left 0 and Right 8.
    const int By = std::countr_zero(Lands) - Bit;
    const int Left = By > 0 ? By : 0;
    const int Right = By < 0 ? -By : 0;
    std::size_t Shift = 0;
    while (Shift < ShiftCount && (Shifts[Shift].Left != Left || Shifts[Shift].Right != Right)) {
      ++Shift;
    }
    // No entry has this distance and all four are taken.
    if (Shift == MaxShifts) return false;
    if (Shift == ShiftCount) Shifts[ShiftCount++] = {0, Left, Right};
    Shifts[Shift].Mask |= Uint32{1} << Bit;
  }
  // The moves stand in for SDL only if they give every value as SDL does.
  if (ShiftCount == 0) return false;
  // This also catches what single bits cannot show: a bit that clears one of Fixed's, or bits that
  // act differently together.
  for (Uint32 Value = 0; Value < 65536; ++Value) {
    if (Moved(Value) != Sdl(Value)) return false;
  }
  return true;
}

Uint32 TDisplayConversion::Moved(Uint32 Value) const {
  Uint32 Pixel = Fixed;
  for (std::size_t Shift = 0; Shift < ShiftCount; ++Shift) {
    // At least one of the two counts is 0, so the bits move one way or stay put.
    Pixel |= (Value & Shifts[Shift].Mask) << Shifts[Shift].Left >> Shifts[Shift].Right;
  }
  return Pixel;
}

void TDisplayConversion::LookUp(const Uint8* From, Uint32* To, int Count) const {
  int X = 0;
#if defined(__SSE2__)
  // Four indexes read at once, their four pixels written at once.
  for (; X + 4 <= Count; X += 4) {
    Uint32 Four;
    std::memcpy(&Four, From + X, sizeof Four);
    // SSE2 means a little-endian machine, so the lowest byte is the first pixel.
    const __m128i Pixels = _mm_setr_epi32(
        static_cast<int>(ByIndex[Four & 255]), static_cast<int>(ByIndex[Four >> 8 & 255]),
        static_cast<int>(ByIndex[Four >> 16 & 255]), static_cast<int>(ByIndex[Four >> 24]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(To + X), Pixels);
  }
#endif
  for (; X < Count; ++X) To[X] = ByIndex[From[X]];
}

// Count is known here, so that the masks and counts stay in registers; the few pixels after the
// last eight take the plain way.
template <std::size_t Count>
void TDisplayConversion::Move(const Uint16* From, Uint32* To, int Pixels) const {
  int X = 0;
#if defined(__SSE2__)
  const __m128i Zero = _mm_setzero_si128();
  const __m128i FixedBits = _mm_set1_epi32(static_cast<int>(Fixed));
  __m128i MaskBits[Count];
  __m128i LeftCounts[Count];
  __m128i RightCounts[Count];
  for (std::size_t Shift = 0; Shift < Count; ++Shift) {
    MaskBits[Shift] = _mm_set1_epi32(static_cast<int>(Shifts[Shift].Mask));
    LeftCounts[Shift] = _mm_cvtsi32_si128(Shifts[Shift].Left);
    RightCounts[Shift] = _mm_cvtsi32_si128(Shifts[Shift].Right);
  }
  const auto MovedFour = [&](__m128i Values) {
    __m128i Moved = FixedBits;
#pragma GCC unroll 4
    for (std::size_t Shift = 0; Shift < Count; ++Shift) {
      const __m128i Bits = _mm_and_si128(Values, MaskBits[Shift]);
      Moved = _mm_or_si128(
          Moved, _mm_srl_epi32(_mm_sll_epi32(Bits, LeftCounts[Shift]), RightCounts[Shift]));
    }
    return Moved;
  };
  // With 19 pixels this runs at X = 0 and 8, and the plain loop takes the last three.
  for (; X + 8 <= Pixels; X += 8) {
    const __m128i Values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + X));
    // Interleaving with zeros widens the lower four values to 32 bits, and the next store does the
    // same for the upper four.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(To + X),
                     MovedFour(_mm_unpacklo_epi16(Values, Zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(To + X + 4),
                     MovedFour(_mm_unpackhi_epi16(Values, Zero)));
  }
#endif
  for (; X < Pixels; ++X) To[X] = Moved(From[X]);
}

void TDisplayConversion::Convert(const Uint8* From, Uint32* To, int Count) const {
  if (Indexed) return LookUp(From, To, Count);
  const auto* Values = reinterpret_cast<const Uint16*>(From);
  // TakeShifts refuses no shifts at all and more than four, so the default is exactly four.
  switch (ShiftCount) {
    case 1:
      return Move<1>(Values, To, Count);
    case 2:
      return Move<2>(Values, To, Count);
    case 3:
      return Move<3>(Values, To, Count);
    default:
      return Move<4>(Values, To, Count);
  }
}
