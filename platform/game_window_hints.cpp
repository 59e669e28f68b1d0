/*
 * Both functions get SDL's X connection and window from GetSdlX11Window and return without effect
 * when there is none. They then set one property on wmwindow, with every Xlib call between
 * lock_func and unlock_func, because SDL shares that connection.
 */
#include "platform/game_window_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

#include "platform/sdl_ptr.h"
#include "platform/sdl_x11_window.h"
#include "platform/window_class.h"

void SetGameWindowClass() {
  SDL_SysWMinfo Info;
  if (!GetSdlX11Window(Info)) return;
  XClassHint Hint;
  // Xlib takes the names as writable strings but only reads them.
  Hint.res_name = const_cast<char*>(WindowInstanceName);
  Hint.res_class = const_cast<char*>(WindowClassName);
  Info.info.x11.lock_func();
  XSetClassHint(Info.info.x11.display, Info.info.x11.wmwindow, &Hint);
  Info.info.x11.unlock_func();
}

void SetGameWindowNetIcon(SDL_Surface& Icon) {
  SDL_SysWMinfo Info;
  if (!GetSdlX11Window(Info)) return;
  // The blit converts an icon of any pixel format to 32 bits with red in bits 16 to 23, so the
  // loop below can read each pixel as one Uint32.
  const SurfacePtr Rgb(
      SDL_CreateRGBSurface(SDL_SWSURFACE, Icon.w, Icon.h, 32, 0xFF0000, 0xFF00, 0xFF, 0));
  if (!Rgb || SDL_BlitSurface(&Icon, nullptr, Rgb.get(), nullptr) != 0) return;
  // Width, height, then one 0xAARRGGBB a pixel, rows from the top; a property of format 32
  // travels in longs.
  std::vector<unsigned long> Values = {static_cast<unsigned long>(Icon.w),
                                       static_cast<unsigned long>(Icon.h)};
  SDL_LockSurface(Rgb.get());
  for (int Y = 0; Y < Rgb->h; ++Y) {
    // Pitch counts bytes, so the row's address is worked out on Uint8 before the cast.
    const auto* Row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(Rgb->pixels) + Y * Rgb->pitch);
    // The top byte is forced to 0xFF: 0x00336699 is stored as 0xFF336699.
    for (int X = 0; X < Rgb->w; ++X) Values.push_back(0xFF000000u | (Row[X] & 0xFFFFFFu));
  }
  SDL_UnlockSurface(Rgb.get());
  Info.info.x11.lock_func();
  Display* Connection = Info.info.x11.display;
  // The length counts values, not bytes: a 32 by 32 icon sends 2 + 1024 = 1026.
  XChangeProperty(Connection, Info.info.x11.wmwindow,
                  XInternAtom(Connection, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(Values.data()),
                  static_cast<int>(Values.size()));
  Info.info.x11.unlock_func();
}
