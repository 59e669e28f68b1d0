/*
 * Copies pictures between SDL surfaces with row loops of its own for the format pairs it knows,
 * and hands every other blit to SDL. PlanFor chooses the loop from the surfaces' flags, formats
 * and palettes, and Run walks the rows with it. Blit clips its rectangles before Run, while
 * BlitWithin takes them as already clipped. TCellBlits asks for the plan once, when it is made,
 * and notes what a plain copy of cells needs.
 */
#include "engine/blit.h"

#include <cstdint>
#include <cstring>

#include "engine/fast_paths.h"
#include "engine/palette_index_table.h"
#include "engine/pixel_values.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Sdl means that no loop here fits and the caller must pass the blit to SDL. The two Index kernels
// turn 16-bit pixels into 8-bit palette indexes.
enum class TKernel { Sdl, Copy, KeyedCopy16, Index, KeyedIndex };

// A default plan means SDL, which is why PlanFor returns {} for whatever it declines. Indexes is
// set for the Index kernels alone, and the plan does not own the table.
struct TPlan {
  TKernel Kernel = TKernel::Sdl;
  uint32_t Key = 0;
  const uint8_t* Indexes = nullptr;
};

// Surfaces whose pixels lie where SDL's blit would write them without locking.
bool Unlocked(const SDL_Surface& Surface) {
  // The offset and the three flags are what SDL_MUSTLOCK tests. A surface that someone holds
  // locked is turned down as well.
  return Surface.locked == 0 && Surface.offset == 0 &&
         (Surface.flags & (SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_RLEACCEL)) == 0;
}

bool SameLayout(const SDL_PixelFormat& A, const SDL_PixelFormat& B) {
  return A.BitsPerPixel == B.BitsPerPixel && A.BytesPerPixel == B.BytesPerPixel &&
         A.Rmask == B.Rmask && A.Gmask == B.Gmask && A.Bmask == B.Bmask && A.Amask == B.Amask;
}

// SDL copies indexes unchanged only between palettes of the same colours.
bool SamePalette(const SDL_PixelFormat& A, const SDL_PixelFormat& B) {
  // Two formats without palettes match, one with and one without do not. The counts are compared
  // first, so memcmp never reads past the shorter colour table.
  if (!A.palette || !B.palette) return !A.palette && !B.palette;
  return A.palette->ncolors == B.palette->ncolors &&
         std::memcmp(A.palette->colors, B.palette->colors,
                     sizeof(SDL_Color) * static_cast<std::size_t>(A.palette->ncolors)) == 0;
}

bool IsPalettized8(const SDL_PixelFormat& Format) {
  return Format.BitsPerPixel == 8 && Format.BytesPerPixel == 1 && Format.palette;
}

TPlan PlanFor(const SDL_Surface& Src, const SDL_Surface& Dst) {
  // A picture onto itself copies overlapping rows, which SDL does its own way.
  if (!FastPathsOn || &Src == &Dst || !Unlocked(Src) || !Unlocked(Dst)) return {};
  // The kernels neither blend nor decode RLE, so such sources stay with SDL, as does a source with
  // an alpha mask, even when SDL_SRCALPHA is off.
  if ((Src.flags & (SDL_SRCALPHA | SDL_RLEACCELOK | SDL_HWACCEL)) != 0) return {};
  const SDL_PixelFormat& From = *Src.format;
  const SDL_PixelFormat& To = *Dst.format;
  if (From.Amask != 0) return {};
  const bool Keyed = (Src.flags & SDL_SRCCOLORKEY) != 0;
  if (SameLayout(From, To) && SamePalette(From, To)) {
    if (!Keyed) return {TKernel::Copy};
    // Only 2-byte pixels have a keyed copy; a keyed 8-bit picture on the same palette goes to SDL.
    if (From.BytesPerPixel == 2) return {TKernel::KeyedCopy16, From.colorkey};
    return {};
  }
  if (Is565(From) && IsPalettized8(To)) {
    const uint8_t* Indexes = PaletteIndexTable(*To.palette);
    // Without a table for the target's palette, SDL does the conversion.
    if (!Indexes) return {};
    return {Keyed ? TKernel::KeyedIndex : TKernel::Index, From.colorkey, Indexes};
  }
  return {};
}

// Rows of a size known here are copied without a call.
template <int RowBytes>
void CopyRows(const Uint8* From, int FromPitch, Uint8* To, int ToPitch, int Rows) {
  for (; Rows > 0; --Rows, From += FromPitch, To += ToPitch) std::memcpy(To, From, RowBytes);
}

// The copy of rows of RowBytes, for the sizes the game's cells and pictures have; null for others.
TCellBlits::TCopyRows FixedRowsCopy(int RowBytes) {
  // At 2 bytes a pixel these are widths of 16, 32 and 64; at 1 byte, 32, 64 and 128.
  switch (RowBytes) {
    case 32:
      return CopyRows<32>;
    case 64:
      return CopyRows<64>;
    case 128:
      return CopyRows<128>;
    default:
      return nullptr;
  }
}

void CopyRows(const Uint8* From, int FromPitch, Uint8* To, int ToPitch, int RowBytes, int Rows) {
  if (const TCellBlits::TCopyRows Fixed = FixedRowsCopy(RowBytes)) {
    return Fixed(From, FromPitch, To, ToPitch, Rows);
  }
  for (; Rows > 0; --Rows, From += FromPitch, To += ToPitch) std::memcpy(To, From, RowBytes);
}

// The pixels equal to the key are left as they were.
void KeyedCopyRow(const Uint16* From, Uint16* To, int Width, Uint16 Key) {
  int X = 0;
#if defined(__SSE2__)
  const __m128i Keys = _mm_set1_epi16(static_cast<short>(Key));
  for (; X + 8 <= Width; X += 8) {
    const __m128i Source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + X));
    const __m128i Target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(To + X));
    // Each lane is all ones where the source equals the key and zero elsewhere, so the merge takes
    // the target there and the source in the other lanes. Hidden pixels are written back with the
    // value they had.
    const __m128i Hidden = _mm_cmpeq_epi16(Source, Keys);
    const __m128i Result =
        _mm_or_si128(_mm_and_si128(Hidden, Target), _mm_andnot_si128(Hidden, Source));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(To + X), Result);
  }
#endif
  // Takes what the blocks of eight leave, or the whole row without SSE2: a width of 21 is two
  // blocks and five pixels here.
  for (; X < Width; ++X) {
    if (From[X] != Key) To[X] = From[X];
  }
}

// Each pixel's index in the table, four written at once.
void IndexRow(const Uint16* From, Uint8* To, int Width, const uint8_t* Indexes) {
  int X = 0;
  for (; X + 4 <= Width; X += 4) {
    const Uint8 Four[4] = {Indexes[From[X]], Indexes[From[X + 1]], Indexes[From[X + 2]],
                           Indexes[From[X + 3]]};
    std::memcpy(To + X, Four, sizeof Four);
  }
  for (; X < Width; ++X) To[X] = Indexes[From[X]];
}

// The same where the pixels equal to Key leave the target as it was. Eight pixels at a time:
// eight see-through ones are passed over whole, the others merged with the target.
void KeyedIndexRow(const Uint16* From, Uint8* To, int Width, const uint8_t* Indexes, Uint32 Key) {
  int X = 0;
#if defined(__SSE2__)
  // The lanes hold 16 bits, so a wider key would lose its upper half and hide the wrong pixels:
  // 0x1F800 would match 0xF800. Such a key leaves the row to the last loop, which compares at 32
  // bits and finds no match.
  if (Key <= 0xFFFF) {
    const __m128i Keys = _mm_set1_epi16(static_cast<short>(Key));
    for (; X + 8 <= Width; X += 8) {
      const __m128i Hidden =
          _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(From + X)), Keys);
      // Two bits for each pixel: 0xFFFF is eight hidden pixels, 0 is none.
      const int HiddenBytes = _mm_movemask_epi8(Hidden);
      if (HiddenBytes == 0xFFFF) continue;
      Uint8 Eight[8];
      for (int Pixel = 0; Pixel < 8; ++Pixel) Eight[Pixel] = Indexes[From[X + Pixel]];
      if (HiddenBytes != 0) {
        // Narrows the mask from words to bytes to fit the 8-bit target. The signed saturation
        // keeps it whole: 0xFFFF is -1 and becomes 0xFF, and 0 stays 0.
        const __m128i HiddenEight = _mm_packs_epi16(Hidden, Hidden);
        const __m128i Shown = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(Eight));
        const __m128i Kept = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(To + X));
        _mm_storel_epi64(
            reinterpret_cast<__m128i*>(Eight),
            _mm_or_si128(_mm_and_si128(HiddenEight, Kept), _mm_andnot_si128(HiddenEight, Shown)));
      }
      std::memcpy(To + X, Eight, sizeof Eight);
    }
  }
#endif
  for (; X < Width; ++X) {
    if (From[X] != Key) To[X] = Indexes[From[X]];
  }
}

// Checks no bounds: both rectangles must already lie within their surfaces. The size comes from To
// alone; From gives just its corner.
void Run(const TPlan& Plan, const SDL_Surface& Src, const SDL_Rect& From, SDL_Surface& Dst,
         const SDL_Rect& To) {
  const int FromBytes = Src.format->BytesPerPixel;
  const int ToBytes = Dst.format->BytesPerPixel;
  // Where SDL's own blit starts reading and writing.
  const Uint8* Source = static_cast<const Uint8*>(Src.pixels) + Uint16(From.y) * Src.pitch +
                        Uint16(From.x) * FromBytes;
  Uint8* Target =
      static_cast<Uint8*>(Dst.pixels) + Uint16(To.y) * Dst.pitch + Uint16(To.x) * ToBytes;
  const int Width = To.w;
  int Rows = To.h;
  // A key wider than the pixels never matches one.
  const bool KeyFits = Plan.Key <= 0xFFFF;
  switch (Plan.Kernel) {
    case TKernel::Sdl:
      break;
    case TKernel::Copy:
      CopyRows(Source, Src.pitch, Target, Dst.pitch, Width * FromBytes, Rows);
      break;
    case TKernel::KeyedCopy16:
      // KeyedCopyRow takes a 16-bit key, so a wider one must not reach it cut short. It hides
      // nothing, and a plain copy gives the same picture.
      if (!KeyFits) {
        CopyRows(Source, Src.pitch, Target, Dst.pitch, Width * FromBytes, Rows);
        break;
      }
      for (; Rows > 0; --Rows, Source += Src.pitch, Target += Dst.pitch) {
        KeyedCopyRow(reinterpret_cast<const Uint16*>(Source), reinterpret_cast<Uint16*>(Target),
                     Width, static_cast<Uint16>(Plan.Key));
      }
      break;
    case TKernel::Index:
      for (; Rows > 0; --Rows, Source += Src.pitch, Target += Dst.pitch) {
        IndexRow(reinterpret_cast<const Uint16*>(Source), Target, Width, Plan.Indexes);
      }
      break;
    case TKernel::KeyedIndex:
      for (; Rows > 0; --Rows, Source += Src.pitch, Target += Dst.pitch) {
        KeyedIndexRow(reinterpret_cast<const Uint16*>(Source), Target, Width, Plan.Indexes,
                      Plan.Key);
      }
      break;
  }
}

// One axis of SDL_UpperBlit's clipping, step for step and in its types: the source's span from
// Start cut to the source picture's Size, a cut at its start moving the target's Corner on; then
// the target's span cut to the clip area's.
void ClipAxis(int& Start, int& Length, int Size, Sint16& Corner, int ClipStart, int ClipLength) {
  // A Start of -3 with Length 10 and Corner 5 becomes Start 0, Length 7 and Corner 8.
  if (Start < 0) {
    Length += Start;
    Corner = static_cast<Sint16>(Corner - Start);
    Start = 0;
  }
  if (Size - Start < Length) Length = Size - Start;
  // With Corner -4, Length 16 and a clip area from 0, Cut is 4: Length becomes 12, Corner 0, and
  // Start moves on by 4 so that the picture does not shift.
  int Cut = ClipStart - Corner;
  if (Cut > 0) {
    Length -= Cut;
    Corner = static_cast<Sint16>(Corner + Cut);
    Start += Cut;
  }
  // How far the target's end passes the clip area's: Corner 310 and Length 16 in a clip area of 0
  // to 320 lose 6 and keep 10. Length may end at 0 or below, which the caller takes as nothing to
  // draw.
  Cut = Corner + Length - ClipStart - ClipLength;
  if (Cut > 0) Length -= Cut;
}

}  // namespace

int Blit(SDL_Surface* Src, SDL_Rect* SrcRect, SDL_Surface* Dst, SDL_Rect* DstRect) {
  // PlanFor takes references, so null surfaces have to leave for SDL before it.
  if (!Src || !Dst) return SDL_UpperBlit(Src, SrcRect, Dst, DstRect);
  const TPlan Plan = PlanFor(*Src, *Dst);
  if (Plan.Kernel == TKernel::Sdl) return SDL_UpperBlit(Src, SrcRect, Dst, DstRect);

  // Without DstRect the target's corner is 0, 0, and the clipped rectangle is written here instead
  // of to the caller.
  SDL_Rect WholeTarget{};
  if (!DstRect) DstRect = &WholeTarget;
  int SourceX = SrcRect ? SrcRect->x : 0;
  int SourceY = SrcRect ? SrcRect->y : 0;
  int Width = SrcRect ? SrcRect->w : Src->w;
  int Height = SrcRect ? SrcRect->h : Src->h;
  const SDL_Rect& Clip = Dst->clip_rect;
  // The corner goes in by reference, so DstRect's x and y become those of the clipped rectangle,
  // which the caller sees.
  ClipAxis(SourceX, Width, Src->w, DstRect->x, Clip.x, Clip.w);
  ClipAxis(SourceY, Height, Src->h, DstRect->y, Clip.y, Clip.h);
  // A blit clipped away succeeds with an empty rectangle. This must come before the casts to
  // Uint16, which would turn a width of -3 into 65533.
  if (Width <= 0 || Height <= 0) {
    DstRect->w = 0;
    DstRect->h = 0;
    return 0;
  }
  DstRect->w = static_cast<Uint16>(Width);
  DstRect->h = static_cast<Uint16>(Height);
  const SDL_Rect Source{static_cast<Sint16>(SourceX), static_cast<Sint16>(SourceY),
                        static_cast<Uint16>(Width), static_cast<Uint16>(Height)};
  Run(Plan, *Src, Source, *Dst, *DstRect);
  return 0;
}

// Neither clips nor checks for null: all four pointers must be given, and the rectangles must fit
// their pictures.
int BlitWithin(SDL_Surface* Src, SDL_Rect* SrcRect, SDL_Surface* Dst, SDL_Rect* DstRect) {
  const TPlan Plan = PlanFor(*Src, *Dst);
  if (Plan.Kernel == TKernel::Sdl) return SDL_LowerBlit(Src, SrcRect, Dst, DstRect);
  // SDL draws nothing for an empty rectangle.
  if (SrcRect->w > 0 && SrcRect->h > 0) Run(Plan, *Src, *SrcRect, *Dst, *DstRect);
  return 0;
}

TCellBlits::TCellBlits(SDL_Surface* BankPicture, SDL_Surface* Target, int Width, int Height)
    : Bank(BankPicture), Picture(Target), CellWidth(Width), CellHeight(Height) {
  // For any other plan the fields below are left alone. For a plain copy CopyCell can still be
  // null: cells 24 wide at 2 bytes make rows of 48, which have no fixed copy. The pixel pointers
  // and pitches are noted once, so they hold only while both pictures keep their pixels.
  if (PlanFor(*Bank, *Picture).Kernel != TKernel::Copy) return;
  PixelBytes = Bank->format->BytesPerPixel;
  CopyCell = FixedRowsCopy(CellWidth * PixelBytes);
  BankPixels = static_cast<const Uint8*>(Bank->pixels);
  PicturePixels = static_cast<Uint8*>(Picture->pixels);
  BankPitch = Bank->pitch;
  PicturePitch = Picture->pitch;
}

// The bank's cells lie side by side in one row, so the source's y is 0. BlitWithin plans afresh
// for each call, so this works whatever the constructor found, but the whole cell must lie within
// both pictures.
void TCellBlits::BlitCell(int SourceX, int X, int Y) const {
  SDL_Rect Source{static_cast<Sint16>(SourceX), 0, static_cast<Uint16>(CellWidth),
                  static_cast<Uint16>(CellHeight)};
  SDL_Rect Target{static_cast<Sint16>(X), static_cast<Sint16>(Y), static_cast<Uint16>(CellWidth),
                  static_cast<Uint16>(CellHeight)};
  BlitWithin(Bank, &Source, Picture, &Target);
}
