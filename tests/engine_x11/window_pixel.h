#pragma once

#include <cstdint>

// A pixel of what the X server shows in the window that SDL made for the video mode, as
// 0xRRGGBB; read on a connection of its own, as any other client sees it. (Apart, since X's
// headers clash with the engine's names.)
uint32_t WindowPixel(int X, int Y);
