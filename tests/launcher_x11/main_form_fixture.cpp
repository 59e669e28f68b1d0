/*
 * Builds and removes the dialog around each test and counts its activations, which ShowForm and
 * SwitchAwayAndBack wait for.
 */
#include "tests/launcher_x11/main_form_fixture.h"

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/x.H>

#include "tests/support/game/game_globals.h"
#include "tests/support/x11/x_input.h"

void MainFormTest::SetUp() {
  ResetGameGlobals();
  Application.Title = "Snorl Wumple";
}

void MainFormTest::TearDown() {
  Form.reset();
  // Sends the requests that Xlib still holds and waits until the server has handled them. The
  // display is null if FLTK never opened it.
  if (fl_display) XSync(fl_display, False);
}

void MainFormTest::ShowForm() {
  Form = std::make_unique<TMainForm>();
  // The dialog's own handler is kept and runs first, so the count rises only once its work is
  // done.
  const TNotifyEvent Activate = Form->OnActivate;
  Form->OnActivate = [this, Activate](TObject* Sender) {
    Activate(Sender);
    ++Activations;
  };
  Form->Show();
  ASSERT_TRUE(RunUntil([this] { return Activations == 1; })) << "the dialog was not activated";
}

void MainFormTest::SwitchAwayAndBack() {
  Fl_Window Other(100, 100, 200, 100, "Launcher Test Other Window");
  Other.show();
  const XWindowId OtherId = WaitForWindow("^Launcher Test Other Window$", FltkStep);
  ASSERT_NE(OtherId, 0u);
  const int Before = Activations;
  ASSERT_TRUE(FocusWindow(OtherId, FltkStep));
  ASSERT_TRUE(FocusWindow(fl_xid(&Form->Window()), FltkStep));
  ASSERT_TRUE(RunUntil([&] { return Activations == Before + 1; }))
      << "the dialog was not activated again";
}
