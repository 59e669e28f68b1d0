#pragma once

#include <string>

// The X window that SDL's window manager side made for the video mode, as a decimal id;
// empty when there is none. (Apart, since X's headers clash with the game's names.)
std::string GameWindowId();
