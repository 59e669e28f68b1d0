/*
 * Reads SDL's window back from the X server, over SDL's own connection, and brings each pixel to 8
 * bits a colour by the image's colour masks.
 */
#include "tests/support/x11/shown_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

#include "platform/sdl_x11_window.h"

namespace {

// One colour of an X pixel, scaled to 8 bits.
uint32_t Channel(unsigned long Pixel, unsigned long Mask) {
  // A zero mask would make the shift below as wide as the type, which is undefined.
  if (Mask == 0) return 0;
  const unsigned long Value = (Pixel & Mask) >> std::countr_zero(Mask);
  const int Bits = std::popcount(Mask);
  // With a green mask of 0x07E0, six bits, full green is 63 and becomes 63 << 2 = 252, not 255.
  return static_cast<uint32_t>(Bits >= 8 ? Value >> (Bits - 8) : Value << (8 - Bits));
}

}  // namespace

std::vector<uint32_t> ShownPixels() {
  SDL_SysWMinfo Info;
  if (!GetSdlX11Window(Info)) return {};
  Display* Server = Info.info.x11.display;
  const Window Drawn = Info.info.x11.window;
  XWindowAttributes Attributes;
  // Lets the server finish the drawing queued on this connection before the image is taken; False
  // keeps waiting events for SDL.
  XSync(Server, False);
  if (!XGetWindowAttributes(Server, Drawn, &Attributes)) return {};
  XImage* Image = XGetImage(Server, Drawn, 0, 0, static_cast<unsigned>(Attributes.width),
                            static_cast<unsigned>(Attributes.height), AllPlanes, ZPixmap);
  if (!Image) return {};
  std::vector<uint32_t> Pixels;
  Pixels.reserve(static_cast<std::size_t>(Image->width) * static_cast<std::size_t>(Image->height));
  for (int Y = 0; Y < Image->height; ++Y) {
    for (int X = 0; X < Image->width; ++X) {
      const unsigned long Pixel = XGetPixel(Image, X, Y);
      Pixels.push_back(Channel(Pixel, Image->red_mask) << 16 |
                       Channel(Pixel, Image->green_mask) << 8 | Channel(Pixel, Image->blue_mask));
    }
  }
  XDestroyImage(Image);
  return Pixels;
}
