#pragma once

#include <cstdint>
#include <vector>

// What the X server shows in the window SDL draws the video mode in, read back from the server:
// each pixel as 0xRRGGBB, row by row. Empty when there is no such window or it cannot be read.
// (Apart, since X's headers clash with the game's names.)
std::vector<uint32_t> ShownPixels();
