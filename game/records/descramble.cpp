/*
 * Undoes a repeating-key shift, one byte at a time.
 */
#include "game/records/descramble.h"

std::string Descramble(std::string_view Key, std::string_view Scrambled) {
  const unsigned Half = static_cast<unsigned>(Key.size() / 2);
  std::string Plain(Scrambled.size(), '\0');
  for (size_t k = 0; k < Scrambled.size(); ++k) {
    // With a four-character key, code 10 under 'A' (65) gives 10 - 65 - 2 = -57, which the mask
    // turns into 199.
    const unsigned Code = static_cast<unsigned char>(Scrambled[k]) -
                          static_cast<unsigned char>(Key[k % Key.size()]) - Half;
    Plain[k] = static_cast<char>(Code & 0xFF);
  }
  return Plain;
}
