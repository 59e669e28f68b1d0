#include "platform/message_box_placement.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <algorithm>
#include <optional>

#include "platform/lcl_application.h"
#include "platform/sdl_x11_window.h"

namespace {

struct TScreenRect {
  int X, Y, Width, Height;
};

// The game's window on the screen, when SDL video runs on X and its window is shown.
std::optional<TScreenRect> GameWindowRect() {
  SDL_SysWMinfo Info;
  if (!GetSdlX11Window(Info)) return std::nullopt;
  const ::Window Game = Info.info.x11.wmwindow;
  XWindowAttributes Attributes;
  if (!XGetWindowAttributes(fl_display, Game, &Attributes) || Attributes.map_state != IsViewable) {
    return std::nullopt;
  }
  int X, Y;
  ::Window Child;
  XTranslateCoordinates(fl_display, Game, RootWindow(fl_display, fl_screen), 0, 0, &X, &Y, &Child);
  return TScreenRect{X, Y, Attributes.width, Attributes.height};
}

std::optional<TScreenRect> OwnerRect() {
  if (const TForm* Form = Application.MainForm();
      Form && Form->Window().shown() && Form->Window().visible()) {
    const Fl_Window& Window = Form->Window();
    return TScreenRect{Window.x(), Window.y(), Window.w(), Window.h()};
  }
  return GameWindowRect();
}

// Rides in the message box's window, which FLTK builds once and sizes to its text each time it
// is shown: the box's final size is known only when FLTK shows it, and a window manager maps
// it only after this has run.
class CentreOnShow : public Fl_Widget {
 public:
  CentreOnShow() : Fl_Widget(0, 0, 0, 0) {}

  void draw() override {}

  int handle(int Event) override {
    if (Event == FL_SHOW) Centre(*window());
    return 0;
  }

 private:
  static void Centre(Fl_Window& Box) {
    const std::optional<TScreenRect> Owner = OwnerRect();
    if (!Owner) return;
    int ScreenX, ScreenY, ScreenWidth, ScreenHeight;
    Fl::screen_xywh(ScreenX, ScreenY, ScreenWidth, ScreenHeight, Owner->X + Owner->Width / 2,
                    Owner->Y + Owner->Height / 2);
    const int X = Owner->X + (Owner->Width - Box.w()) / 2;
    const int Y = Owner->Y + (Owner->Height - Box.h()) / 2;
    // On the owner's screen, its top left corner first.
    Box.position(std::max(ScreenX, std::min(X, ScreenX + ScreenWidth - Box.w())),
                 std::max(ScreenY, std::min(Y, ScreenY + ScreenHeight - Box.h())));
  }
};

}  // namespace

void CentreMessageBoxesOverTheirWindow() {
  // Placed by its owner, not next to the pointer.
  fl_message_hotspot(0);
  [[maybe_unused]] static const bool Riding =
      (fl_message_icon()->window()->add(new CentreOnShow), true);  // the box owns it
}
