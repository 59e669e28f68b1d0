#pragma once

#include <vector>

// The game's calls of SDL_WM_SetIcon in this test program, seen on their way to SDL. SDL 1.2
// takes the icon only before the first video mode on some desktops; on Linux a late icon looks
// the same, so the order shows only here.
struct TIconCall {
  int Width;
  int Height;
  // Whether a video mode had been set when the icon was.
  bool AfterTheVideoMode;
};

std::vector<TIconCall>& IconCalls();
