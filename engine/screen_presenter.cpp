#include "engine/screen_presenter.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int Block = 16;

// The pixels of a row from the first to the last block of 16 bytes in which Now differs from
// Was; First == End when none does.
void ChangedSpan(const Uint8* Now, const Uint8* Was, int RowBytes, int PixelBytes, int& First,
                 int& End) {
  const auto Differs = [&](int Start) {
    const int Length = std::min(Block, RowBytes - Start);
    return Length == Block ? std::memcmp(Now + Start, Was + Start, Block) != 0
                           : std::memcmp(Now + Start, Was + Start, Length) != 0;
  };
  // Most rows of a frame that changed little have not changed at all.
  if (std::memcmp(Now, Was, static_cast<std::size_t>(RowBytes)) == 0) {
    First = End = 0;
    return;
  }
  int Start = 0;
  while (Start < RowBytes && !Differs(Start)) Start += Block;
  if (Start >= RowBytes) {
    First = End = 0;
    return;
  }
  int Stop = (RowBytes + Block - 1) / Block * Block;
  while (Stop - Block > Start && !Differs(Stop - Block)) Stop -= Block;
  First = Start / PixelBytes;
  End = std::min(Stop, RowBytes) / PixelBytes;
}

}  // namespace

std::unique_ptr<TScreenPresenter> TScreenPresenter::Make(const SDL_Surface& Picture,
                                                         const SDL_Surface& Display) {
  std::unique_ptr<TDisplayConversion> Conversion = TDisplayConversion::Make(Picture, Display);
  if (!Conversion) return nullptr;
  return std::unique_ptr<TScreenPresenter>(new TScreenPresenter(std::move(Conversion)));
}

void TScreenPresenter::Present(const SDL_Surface& Picture, SDL_Surface& Display) {
  SDL_Surface* const Target = &Display;
  const bool Locked = SDL_MUSTLOCK(Target);
  if (Locked && SDL_LockSurface(Target) < 0) return;
  const int PixelBytes = Picture.format->BytesPerPixel;
  const int RowBytes = Picture.w * PixelBytes;
  for (int Row = 0; Row < Picture.h; ++Row) {
    const Uint8* Now = static_cast<const Uint8*>(Picture.pixels) + Row * Picture.pitch;
    int First = 0;
    int End = Picture.w;
    if (Shown) {
      Uint8* Was = static_cast<Uint8*>(Shown->pixels) + Row * Shown->pitch;
      ChangedSpan(Now, Was, RowBytes, PixelBytes, First, End);
      if (First == End) continue;
      std::memcpy(Was + First * PixelBytes, Now + First * PixelBytes,
                  static_cast<std::size_t>((End - First) * PixelBytes));
    }
    auto* Pixels =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(Display.pixels) + Row * Display.pitch);
    Conversion->Convert(Now + First * PixelBytes, Pixels + First, End - First);
  }
  if (Locked) SDL_UnlockSurface(Target);
  // The whole of it the first time; a picture that cannot be kept is converted whole each time.
  if (!Shown) {
    Shown.reset(
        SDL_ConvertSurface(const_cast<SDL_Surface*>(&Picture), Picture.format, SDL_SWSURFACE));
  }
  SDL_UpdateRect(Target, 0, 0, 0, 0);
}
