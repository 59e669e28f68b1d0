#pragma once

#include <array>
#include <string_view>

#include "data/descramble_key.h"

// The game's texts as the program stores them, scrambled with DescrambleKey;
// Descramble gives the plain texts. Written at build time from assets/texts/.

// The options dialog's information text: 2,618 characters, "\n" line ends.
extern const std::string_view InfoText;
// The game window's caption: 33 characters.
extern const std::string_view WindowCaption;
// The introduction screen's lines, 10, 15, 13, 18, 16, 18, 12, 12, 15 and 8
// characters, all from the cell alphabet; lines 6 and 7 are followed by the last
// and the best score.
extern const std::array<std::string_view, 10> IntroLines;
