/*
 * Tests TForm against what the X server and the window manager report, not just against the form's
 * own state. The windows are found by caption, so each test gives its form a caption of its own.
 * Calls such as WaitForWindow take FltkStep, and RunUntil waits for a condition, since showing and
 * focus changes finish only after events have gone back and forth. Activations are counted to tell
 * a new one from one already seen.
 */
#include "platform/lcl_form.h"

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/x11/fltk_steps.h"
#include "tests/support/x11/x_input.h"

TEST(Form, ShowsCentredOnTheDesktopAtAFixedSizeWithItsCaptionAndIcon) {
  TForm Form;
  Form.SetCaption("Form Test Dialog");
  Form.SetClientSize(456, 280);
  // Three bytes a pixel, red, green, blue, row after row: pixel 255 takes bytes 765 to 767.
  std::array<uint8_t, 16 * 16 * 3> Rgb{};
  const auto SetPixel = [&](int Index, uint8_t R, uint8_t G, uint8_t B) {
    Rgb[Index * 3] = R;
    Rgb[Index * 3 + 1] = G;
    Rgb[Index * 3 + 2] = B;
  };
  // The first and last pixels differ in all their channels, so a shifted picture or swapped
  // colours would show.
  SetPixel(0, 0x12, 0x34, 0x56);
  SetPixel(16 * 16 - 1, 0xAB, 0xCD, 0xEF);
  Form.SetIcon(Rgb);
  Form.Show();

  const XWindowId Found = WaitForWindow("^Form Test Dialog$", FltkStep);
  ASSERT_EQ(Found, fl_xid(&Form.Window()));

  XWindowAttributes Attributes;
  ASSERT_TRUE(XGetWindowAttributes(fl_display, Found, &Attributes));
  EXPECT_EQ(Attributes.width, 456);
  EXPECT_EQ(Attributes.height, 280);
  int X, Y;
  ::Window Child;
  // A window's own x and y count from its parent, which may be the window manager's frame, so its
  // corner is translated to the root window.
  XTranslateCoordinates(fl_display, Found, DefaultRootWindow(fl_display), 0, 0, &X, &Y, &Child);
  // This needs a desktop of 1024 by 768: the corner is then at 284, 244.
  EXPECT_EQ(X, (1024 - 456) / 2);
  EXPECT_EQ(Y, (768 - 280) / 2);

  // The window manager is asked not to let the user resize it.
  XSizeHints Hints;
  long Supplied;
  ASSERT_TRUE(XGetWMNormalHints(fl_display, Found, &Hints, &Supplied));
  // The sizes in Hints mean something only if their flags are set, so the flags are checked first.
  ASSERT_TRUE(Hints.flags & PMinSize);
  ASSERT_TRUE(Hints.flags & PMaxSize);
  EXPECT_EQ(Hints.min_width, 456);
  EXPECT_EQ(Hints.max_width, 456);
  EXPECT_EQ(Hints.min_height, 280);
  EXPECT_EQ(Hints.max_height, 280);

  const std::vector<unsigned long> Icon = IconProperty(Found);
  // The property holds the width, the height and then one value a pixel, 2 + 256 = 258 in all.
  ASSERT_EQ(Icon.size(), 2u + 16 * 16);
  EXPECT_EQ(Icon[0], 16u);
  EXPECT_EQ(Icon[1], 16u);
  // Red is the high colour byte, below an opaque alpha: 0x12, 0x34, 0x56 become 0xFF123456.
  EXPECT_EQ(Icon[2], 0xFF123456u);
  EXPECT_EQ(Icon[2 + 16 * 16 - 1], 0xFFABCDEFu);
}

TEST(Form, ActivatesWhenShownAndWhenTheUserComesBackFromAnotherWindow) {
  TForm Form;
  Form.SetCaption("Form Test Activation");
  int Activations = 0;
  Form.OnActivate = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &Form);
    ++Activations;
  };
  Form.Show();
  ASSERT_TRUE(RunUntil([&] { return Activations == 1; }));
  EXPECT_TRUE(Form.Active());

  Fl_Window Other(100, 100, 200, 100, "Form Test Other Window");
  Other.show();
  const XWindowId OtherId = WaitForWindow("^Form Test Other Window$", FltkStep);
  ASSERT_NE(OtherId, 0u);
  ASSERT_TRUE(FocusWindow(OtherId, FltkStep));
  ASSERT_TRUE(RunUntil([&] { return !Form.Active(); }));
  // Losing the focus must not count as an activation.
  EXPECT_EQ(Activations, 1);

  ASSERT_TRUE(FocusWindow(fl_xid(&Form.Window()), FltkStep));
  ASSERT_TRUE(RunUntil([&] { return Activations == 2; }));
  EXPECT_TRUE(Form.Active());
}

TEST(Form, HideTakesTheWindowOffTheScreenAndShowBringsItBackActive) {
  TForm Form;
  Form.SetCaption("Form Test Hide");
  int Activations = 0;
  Form.OnActivate = [&](TObject*) { ++Activations; };
  Form.Show();
  ASSERT_TRUE(RunUntil([&] { return Activations == 1; }));
  EXPECT_TRUE(Form.Visible());

  // Without a turn of the event loop after it.
  Form.Hide();
  EXPECT_FALSE(Form.Visible());
  EXPECT_FALSE(Form.Active());
  EXPECT_FALSE(WindowShown("^Form Test Hide$"));

  Form.Show();
  EXPECT_NE(WaitForWindow("^Form Test Hide$", FltkStep), 0u);
  // The count was 1 before the form was hidden, so 2 can come only from a new activation.
  ASSERT_TRUE(RunUntil([&] { return Activations == 2; }));
}
