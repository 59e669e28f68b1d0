#pragma once

#include <string>
#include <string_view>

// The stored form of a plain text: each code plus the key's character at the same
// place (the key repeating) plus half the key's length, modulo 256. The game's
// Descramble undoes it. Key must not be empty.
std::string Scramble(std::string_view Key, std::string_view Plain);
