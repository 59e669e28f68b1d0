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
//
// On a display of another depth, SDL would give the game a picture of its own at Mode's depth
// and convert all of it at every flip. There the display's own depth is set instead, and Screen
// is the window's picture, made as SDL makes its own (size, format, flags, and at 8 bits SDL's
// standard colours); PresentScreen converts it as SDL would, only faster. This holds on the SDL
// build and driver it was checked on (SDL 1.2.15, X11) while FastPathsOn; anywhere else, and
// when the conversion cannot be made, the mode is SDL's own as asked.
[[nodiscard]] std::optional<std::string> SetPlayAreaMode(const TVideoMode& Mode, int32_t OffsetX,
                                                         int32_t OffsetY);

// Sets Mode, SDL's own way, for a while in which nothing is drawn (another program has the
// desktop): the play area keeps its offsets for the mode set after. As SetPlayAreaMode on
// failure.
[[nodiscard]] std::optional<std::string> SetScreenMode(const TVideoMode& Mode);

// Shows the whole of Screen on the display: SDL_Flip, or the conversion of the window's own
// picture into the display's surface (of what changed since the last time) followed by SDL's
// update of all of it.
void PresentScreen();

// A copy of Surface in Screen's format, as SDL_DisplayFormat gives one of SDL's own screen.
SDL_Surface* ScreenFormatCopy(SDL_Surface* Surface);

// Screen becomes empty, and the window's own picture, if it made one, goes.
void ReleaseScreen();

// Takes the window's icon from a bitmap file, before the video mode: the window takes its icon
// when it is made; today's task bars read it from _NET_WM_ICON, set from the same picture. A
// file that cannot be read leaves the desktop's own icon.
void SetWindowIcon(const char* FileName);

void SetWindowCaption(const std::string& Caption);

// Keeps the keyboard and the pointer with the window, or lets them go to the desktop.
void GrabInput(bool Grabbed);

// Shuts the engine down if there is one, releases the screen, then quits SDL.
void ShutdownEngineAndSdl();
