#include "engine/display_conversion.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/pixel_values.h"

std::unique_ptr<TDisplayConversion> TDisplayConversion::Make(const SDL_Surface& From,
                                                             const SDL_Surface& To) {
  const SDL_PixelFormat& Display = *To.format;
  if (!Is565(*From.format) || Display.BitsPerPixel != 32 || Display.BytesPerPixel != 4) {
    return nullptr;
  }
  std::unique_ptr<TDisplayConversion> Conversion(new TDisplayConversion);
  if (!Conversion->TakeShifts(Display)) return nullptr;
  return Conversion;
}

bool TDisplayConversion::TakeShifts(const SDL_PixelFormat& Display) {
  SurfacePtr Values = EveryPixelValue();
  SurfacePtr Converted(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 32, Display.Rmask,
                                            Display.Gmask, Display.Bmask, Display.Amask));
  if (!Values || !Converted ||
      SDL_BlitSurface(Values.get(), nullptr, Converted.get(), nullptr) != 0) {
    return false;
  }
  const auto Sdl = [&Converted](Uint32 Value) {
    const Uint8* Row =
        static_cast<const Uint8*>(Converted->pixels) + (Value >> 8) * Converted->pitch;
    return reinterpret_cast<const Uint32*>(Row)[Value & 255];
  };

  // Each bit of the value alone shows where SDL puts it: on one bit of the display's pixel, or
  // nowhere. Bits that move alike share a shift.
  Fixed = Sdl(0);
  for (int Bit = 0; Bit < 16; ++Bit) {
    const Uint32 Lands = Sdl(Uint32{1} << Bit) ^ Fixed;
    if (Lands == 0) continue;
    if (!std::has_single_bit(Lands)) return false;
    const int By = std::countr_zero(Lands) - Bit;
    const int Left = By > 0 ? By : 0;
    const int Right = By < 0 ? -By : 0;
    std::size_t Shift = 0;
    while (Shift < ShiftCount && (Shifts[Shift].Left != Left || Shifts[Shift].Right != Right)) {
      ++Shift;
    }
    if (Shift == MaxShifts) return false;
    if (Shift == ShiftCount) Shifts[ShiftCount++] = {0, Left, Right};
    Shifts[Shift].Mask |= Uint32{1} << Bit;
  }
  // The moves stand in for SDL only if they give every value as SDL does.
  if (ShiftCount == 0) return false;
  for (Uint32 Value = 0; Value < 65536; ++Value) {
    if (Moved(Value) != Sdl(Value)) return false;
  }
  return true;
}

Uint32 TDisplayConversion::Moved(Uint32 Value) const {
  Uint32 Pixel = Fixed;
  for (std::size_t Shift = 0; Shift < ShiftCount; ++Shift) {
    Pixel |= (Value & Shifts[Shift].Mask) << Shifts[Shift].Left >> Shifts[Shift].Right;
  }
  return Pixel;
}

// Count is known here, so that the masks and counts stay in registers.
template <std::size_t Count>
void TDisplayConversion::MoveRows(const SDL_Surface& From, SDL_Surface& To) const {
  std::array<Uint32, Count> Masks;
  std::array<int, Count> Lefts;
  std::array<int, Count> Rights;
  for (std::size_t Shift = 0; Shift < Count; ++Shift) {
    Masks[Shift] = Shifts[Shift].Mask;
    Lefts[Shift] = Shifts[Shift].Left;
    Rights[Shift] = Shifts[Shift].Right;
  }
  const auto MovedOne = [&](Uint32 Value) {
    Uint32 Pixel = Fixed;
#pragma GCC unroll 4
    for (std::size_t Shift = 0; Shift < Count; ++Shift) {
      Pixel |= (Value & Masks[Shift]) << Lefts[Shift] >> Rights[Shift];
    }
    return Pixel;
  };
#if defined(__SSE2__)
  const __m128i Zero = _mm_setzero_si128();
  const __m128i FixedBits = _mm_set1_epi32(static_cast<int>(Fixed));
  __m128i MaskBits[Count];
  __m128i LeftCounts[Count];
  __m128i RightCounts[Count];
  for (std::size_t Shift = 0; Shift < Count; ++Shift) {
    MaskBits[Shift] = _mm_set1_epi32(static_cast<int>(Masks[Shift]));
    LeftCounts[Shift] = _mm_cvtsi32_si128(Lefts[Shift]);
    RightCounts[Shift] = _mm_cvtsi32_si128(Rights[Shift]);
  }
  const auto MovedFour = [&](__m128i Values) {
    __m128i Pixels = FixedBits;
#pragma GCC unroll 4
    for (std::size_t Shift = 0; Shift < Count; ++Shift) {
      const __m128i Bits = _mm_and_si128(Values, MaskBits[Shift]);
      Pixels = _mm_or_si128(
          Pixels, _mm_srl_epi32(_mm_sll_epi32(Bits, LeftCounts[Shift]), RightCounts[Shift]));
    }
    return Pixels;
  };
#endif
  for (int Row = 0; Row < From.h; ++Row) {
    const auto* Source =
        reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(From.pixels) + Row * From.pitch);
    auto* Target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(To.pixels) + Row * To.pitch);
    int X = 0;
#if defined(__SSE2__)
    for (; X + 8 <= From.w; X += 8) {
      const __m128i Values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + X));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(Target + X),
                       MovedFour(_mm_unpacklo_epi16(Values, Zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(Target + X + 4),
                       MovedFour(_mm_unpackhi_epi16(Values, Zero)));
    }
#endif
    for (; X < From.w; ++X) Target[X] = MovedOne(Source[X]);
  }
}

void TDisplayConversion::Convert(const SDL_Surface& From, SDL_Surface& To) const {
  switch (ShiftCount) {
    case 1:
      return MoveRows<1>(From, To);
    case 2:
      return MoveRows<2>(From, To);
    case 3:
      return MoveRows<3>(From, To);
    default:
      return MoveRows<4>(From, To);
  }
}
