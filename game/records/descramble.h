#pragma once

#include <string>
#include <string_view>

// The plain text of a stored text, as long as it: each code minus the key's
// character at the same place (the key repeating) minus half the key's length,
// modulo 256. Key must not be empty.
std::string Descramble(std::string_view Key, std::string_view Scrambled);
