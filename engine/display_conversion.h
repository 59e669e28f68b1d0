#pragma once

#include <SDL/SDL.h>

#include <array>
#include <cstddef>
#include <memory>

// A screen's pixels put into those of a 32-bit display exactly as SDL's own blit puts them. SDL
// converts every value a screen pixel can hold once: the 256 indexes of an 8-bit screen are then
// looked up, four at a time; the 65,536 values of a 5-6-5 screen, which SDL's conversion between
// such formats turns into the display's by moving each bit of the value to one bit of the
// pixel or dropping it, are moved the same way, eight at a time.
class TDisplayConversion {
 public:
  // The conversion of a screen like From, 8-bit or 5-6-5, into a 32-bit display like To. Null
  // for other formats, when SDL's 16-bit conversion does more than move bits, or when SDL cannot
  // make the pictures to convert the values in. An 8-bit screen keeps the colours it had then:
  // the game never sets any.
  static std::unique_ptr<TDisplayConversion> Make(const SDL_Surface& From, const SDL_Surface& To);

  // Converts Count pixels of a row of the screen, from From on, into the display's, from To on.
  void Convert(const Uint8* From, Uint32* To, int Count) const;

 private:
  // The bits of Mask move Left and then Right.
  struct TShift {
    Uint32 Mask = 0;
    int Left = 0;
    int Right = 0;
  };
  static constexpr std::size_t MaxShifts = 4;

  TDisplayConversion() = default;
  bool TakeIndexes(const SDL_Palette& Palette, const SDL_PixelFormat& Display);
  bool TakeShifts(const SDL_PixelFormat& Display);
  Uint32 Moved(Uint32 Value) const;
  void LookUp(const Uint8* From, Uint32* To, int Count) const;
  template <std::size_t Count>
  void Move(const Uint16* From, Uint32* To, int Pixels) const;

  // 8 bits: SDL's display pixel for each index.
  bool Indexed = false;
  std::array<Uint32, 256> ByIndex{};
  // 16 bits: the bits that every pixel shows, and the moves of the value's own.
  Uint32 Fixed = 0;
  std::array<TShift, MaxShifts> Shifts{};
  std::size_t ShiftCount = 0;
};
