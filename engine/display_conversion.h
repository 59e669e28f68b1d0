#pragma once

#include <SDL/SDL.h>

#include <array>
#include <cstddef>
#include <memory>

// A 16-bit screen put into the pixels of a 32-bit display exactly as SDL's own blit puts it, the
// whole screen at a time. SDL converts each of the 65,536 values once; its conversion between
// such formats moves each bit of the value to one bit of the display's pixel or drops it, so
// the screen's pixels are moved the same way, eight at a time.
class TDisplayConversion {
 public:
  // The conversion of a 5-6-5 screen like From into a 32-bit display like To. Null for other
  // formats, when SDL's conversion does more than move bits, or when SDL cannot make the
  // pictures to convert the values in.
  static std::unique_ptr<TDisplayConversion> Make(const SDL_Surface& From, const SDL_Surface& To);

  // Converts the whole of From into To, both of the formats and size it was made for.
  void Convert(const SDL_Surface& From, SDL_Surface& To) const;

 private:
  // The bits of Mask move Left and then Right.
  struct TShift {
    Uint32 Mask = 0;
    int Left = 0;
    int Right = 0;
  };
  static constexpr std::size_t MaxShifts = 4;

  TDisplayConversion() = default;
  bool TakeShifts(const SDL_PixelFormat& Display);
  Uint32 Moved(Uint32 Value) const;
  template <std::size_t Count>
  void MoveRows(const SDL_Surface& From, SDL_Surface& To) const;

  // The bits that every pixel shows, and the moves of the value's own.
  Uint32 Fixed = 0;
  std::array<TShift, MaxShifts> Shifts{};
  std::size_t ShiftCount = 0;
};
