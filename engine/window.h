#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <optional>
#include <string>

// The game's window on the desktop: SDL's video, the video mode with the play area on it, the
// caption, the icon, the input grab, and the end of it all. A step that SDL refuses comes back
// with SDL's reason; what a failure means is the caller's to decide.

struct TVideoMode {
  int Width;
  int Height;
  int Depth;
  Uint32 Flags;
};

// Starts SDL with its video alone and names its window with the program's window class. SDL's
// reason when it cannot.
[[nodiscard]] std::optional<std::string> StartVideo();

// Sets Mode with the 320 by 256 play area at (OffsetX, OffsetY) on it: Screen, ScreenOffsetX
// and ScreenOffsetY change together. SDL's reason when it gives no screen; Screen is then empty,
// so nothing is ever drawn to the old one.
[[nodiscard]] std::optional<std::string> SetPlayAreaMode(const TVideoMode& Mode, int32_t OffsetX,
                                                         int32_t OffsetY);

// Sets Mode for a while in which nothing is drawn (another program has the desktop): the play
// area keeps its offsets for the mode set after. As SetPlayAreaMode on failure.
[[nodiscard]] std::optional<std::string> SetScreenMode(const TVideoMode& Mode);

// Takes the window's icon from a bitmap file, before the video mode: the window takes its icon
// when it is made; today's task bars read it from _NET_WM_ICON, set from the same picture. A
// file that cannot be read leaves the desktop's own icon.
void SetWindowIcon(const char* FileName);

void SetWindowCaption(const std::string& Caption);

// Keeps the keyboard and the pointer with the window, or lets them go to the desktop.
void GrabInput(bool Grabbed);

// Shuts the engine down if there is one, then SDL.
void ShutdownEngineAndSdl();
