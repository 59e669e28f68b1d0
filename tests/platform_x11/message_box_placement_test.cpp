#include <SDL/SDL.h>
#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <string>

#include "platform/lcl_application.h"
#include "platform/message_box.h"
#include "tests/support/x11/fltk_steps.h"
#include "tests/support/platform/scoped_variable.h"
#include "tests/support/x11/x_input.h"

namespace {

struct TPlace {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

TPlace PlaceOf(unsigned long Window) {
  TPlace Place;
  XWindowAttributes Attributes;
  if (!XGetWindowAttributes(fl_display, Window, &Attributes)) return Place;
  ::Window Child;
  XTranslateCoordinates(fl_display, Window, DefaultRootWindow(fl_display), 0, 0, &Place.X, &Place.Y,
                        &Child);
  Place.Width = Attributes.width;
  Place.Height = Attributes.height;
  return Place;
}

// Where the message box showed, once it is on the screen; then closes it.
class BoxPlace {
 public:
  BoxPlace() { Fl::add_timeout(0.0, Look, this); }
  ~BoxPlace() { Fl::remove_timeout(Look, this); }

  TPlace Seen;
  bool Shown = false;

 private:
  static void Look(void* Self) {
    auto& Box = *static_cast<BoxPlace*>(Self);
    Fl_Window* Modal = Fl::modal();
    if (Modal && Modal->shown()) {
      Box.Seen = PlaceOf(fl_xid(Modal));
      Box.Shown = true;
      Modal->hide();
      return;
    }
    Fl::repeat_timeout(0.02, Look, Self);
  }
};

// Whether Box's middle is Owner's, to the pixel that halving an odd size loses.
::testing::AssertionResult CentredOver(const TPlace& Box, const TPlace& Owner) {
  const int DX = (Box.X + Box.Width / 2) - (Owner.X + Owner.Width / 2);
  const int DY = (Box.Y + Box.Height / 2) - (Owner.Y + Owner.Height / 2);
  if (DX >= -1 && DX <= 1 && DY >= -1 && DY <= 1 && Box.Width > 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the box at " << Box.X << "," << Box.Y << " " << Box.Width
                                       << "x" << Box.Height << ", its window at " << Owner.X << ","
                                       << Owner.Y << " " << Owner.Width << "x" << Owner.Height;
}

constexpr char Text[] = "Placement test: the file cannot be written, and this line is long.";

}  // namespace

// Near the pointer, a box may open far from the window that asked, on a desktop without a
// window manager to move it.
TEST(MessageBox, OpensCentredOverTheDialogOrElseTheGameWindow) {
  Application.Title = "Placement Test";
  TForm* Dialog = nullptr;
  Application.CreateForm(Dialog);
  Dialog->SetCaption("Placement Test Dialog");
  Dialog->SetClientSize(456, 280);
  Dialog->Show();
  ASSERT_NE(WaitForWindow("^Placement Test Dialog$", FltkStep), 0u);
  // Away from the middle of the desktop, where a box would open all the same.
  Dialog->Window().position(40, 50);
  ASSERT_TRUE(RunUntil([&] { return PlaceOf(fl_xid(&Dialog->Window())).X == 40; }));
  {
    BoxPlace Box;
    ShowMessage(Text);
    ASSERT_TRUE(Box.Shown) << "over the dialog";
    EXPECT_TRUE(CentredOver(Box.Seen, PlaceOf(fl_xid(&Dialog->Window())))) << "over the dialog";
  }

  // The game runs with the dialog hidden.
  Dialog->Hide();
  const ScopedVariable WindowPlace("SDL_VIDEO_WINDOW_POS", "600,400");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_NE(SDL_SetVideoMode(320, 256, 16, 0), nullptr) << SDL_GetError();
  const XWindowId Game = WaitForWindow("^Placement Test Game$", [] {
    SDL_WM_SetCaption("Placement Test Game", nullptr);
    SDL_PumpEvents();
  });
  ASSERT_NE(Game, 0u);
  {
    BoxPlace Box;
    ShowMessage(Text);
    ASSERT_TRUE(Box.Shown) << "over the game's window";
    EXPECT_TRUE(CentredOver(Box.Seen, PlaceOf(Game))) << "over the game's window";
  }
  SDL_Quit();
}
