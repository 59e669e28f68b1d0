#pragma once

#include <string_view>

// The one key of every stored text: two lower-case letters, then eight digits.
inline constexpr std::string_view DescrambleKey = "qm47120958";
