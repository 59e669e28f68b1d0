/*
 * Fetches a 1 by 1 image of SDL's window from the X server over a second connection and splits its
 * pixel by the image's colour masks. A missing window, display or image throws std::runtime_error.
 */
#include "tests/engine_x11/window_pixel.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct DisplayCloser {
  void operator()(Display* Connection) const { XCloseDisplay(Connection); }
};
struct ImageDestroyer {
  void operator()(XImage* Image) const { XDestroyImage(Image); }
};

}  // namespace

uint32_t WindowPixel(int X, int Y) {
  SDL_SysWMinfo Info;
  // SDL_GetWMInfo reads this version, so it must be filled in before the call.
  SDL_VERSION(&Info.version);
  if (SDL_GetWMInfo(&Info) != 1) throw std::runtime_error("no SDL window");
  const std::unique_ptr<Display, DisplayCloser> Connection(XOpenDisplay(nullptr));
  if (!Connection) throw std::runtime_error("cannot open the X display");
  const std::unique_ptr<XImage, ImageDestroyer> Image(
      XGetImage(Connection.get(), Info.info.x11.window, X, Y, 1, 1, AllPlanes, ZPixmap));
  if (!Image)
    throw std::runtime_error("cannot read the window at " + std::to_string(X) + "," +
                             std::to_string(Y));
  const unsigned long Pixel = XGetPixel(Image.get(), 0, 0);
  // Shifts the mask down to bit 0 and the pixel with it: 0xFF0000 gives a shift of 16 and leaves
  // 0xFF. Testing Bits first ends the loop for a mask of zero.
  const auto Channel = [Pixel](unsigned long Bits) {
    int Shift = 0;
    while (Bits && !(Bits & 1)) {
      Bits >>= 1;
      ++Shift;
    }
    return static_cast<uint32_t>((Pixel >> Shift) & Bits);
  };
  return Channel(Image->red_mask) << 16 | Channel(Image->green_mask) << 8 |
         Channel(Image->blue_mask);
}
