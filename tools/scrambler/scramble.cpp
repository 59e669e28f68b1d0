/*
 * Shifts each byte by the key byte at its position, the key repeating, plus half the key's length.
 */
#include "tools/scrambler/scramble.h"

std::string Scramble(std::string_view Key, std::string_view Plain) {
  const unsigned Half = static_cast<unsigned>(Key.size() / 2);
  std::string Scrambled(Plain.size(), '\0');
  for (size_t k = 0; k < Plain.size(); ++k) {
    // With a key of 8 bytes, 65 plus a key byte of 200 plus 4 is 269, stored as 13. The key must
    // not be empty, as its size is the divisor.
    const unsigned Code = static_cast<unsigned char>(Plain[k]) +
                          static_cast<unsigned char>(Key[k % Key.size()]) + Half;
    Scrambled[k] = static_cast<char>(Code & 0xFF);
  }
  return Scrambled;
}
