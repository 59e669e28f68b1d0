/*
 * Left-pads a number's decimal text by its length alone, a minus sign counting as one character.
 */
#include "engine/zero_pad.h"

std::string ZeroPad(int32_t N, int32_t Width) {
  std::string Digits = std::to_string(N);
  // Widened to 64 bits, since a very negative Width would overflow an int32_t subtraction.
  const int64_t Zeros = int64_t{Width} - static_cast<int64_t>(Digits.size());
  if (Zeros <= 0) return Digits;
  return std::string(static_cast<std::size_t>(Zeros), '0') + Digits;
}
