#pragma once

struct SDL_Surface;

// What the desktop reads of the game's own window beyond what classic SDL tells it. Both act on
// the X window that SDL makes when its video starts and shows with the first video mode; without
// X (SDL's dummy driver) they do nothing.

// Names the window with the program's window class (classic SDL names it after the program
// file, instance and class alike). Before the first video mode, once SDL video has started.
void SetGameWindowClass();

// Gives the window Icon as its _NET_WM_ICON, the picture that today's task bars and window
// switchers show; classic SDL sets only the old WM_HINTS pixmap. Opaque, as SDL's own icon is
// when it is given no mask.
void SetGameWindowNetIcon(SDL_Surface& Icon);
