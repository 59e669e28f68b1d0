/*
 * Runs a TApplication with real windows and has its main form close itself, so that Run must come
 * back without a user. The form's OnActivate sends the window the message a close box would cause,
 * and the event loop inside Run then handles it. A timeout turns a loop that does not end into a
 * failure. The last test looks at the global Application's ExeName from another folder.
 */
#include "platform/lcl_application.h"

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <filesystem>

#include "tests/support/platform/temp_dir.h"

namespace {

// What a window manager sends when the user clicks a window's close box.
void ClickCloseBox(TForm& Form) {
  XEvent Close{};
  Close.xclient.type = ClientMessage;
  Close.xclient.window = fl_xid(&Form.Window());
  Close.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
  // Format 32 says that the data is read as longs, the member l filled below.
  Close.xclient.format = 32;
  Close.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
  Close.xclient.data.l[1] = CurrentTime;
  XSendEvent(fl_display, Close.xclient.window, False, NoEventMask, &Close);
}

class TCountingForm : public TForm {
 public:
  TCountingForm() {
    SetCaption("Application Test Main Form");
    OnCreate = [this](TObject* Sender) {
      EXPECT_EQ(Sender, this);
      ++Creations;
    };
    // Activation comes while Run's loop is turning, so the close request tests how that loop ends.
    OnActivate = [this](TObject*) {
      ++Activations;
      ClickCloseBox(*this);
    };
  }

  int Creations = 0;
  int Activations = 0;
};

// Ends a loop that would otherwise never end.
void GiveUp(void* App) {
  ADD_FAILURE() << "the application did not end when its main form was closed";
  static_cast<TApplication*>(App)->Terminate();
}

}  // namespace

TEST(Application, RunsUntilItsMainFormIsClosed) {
  TApplication App;
  App.Title = "Application Test";
  App.Initialize();
  TCountingForm* Main = nullptr;
  App.CreateForm(Main);
  ASSERT_NE(Main, nullptr);
  EXPECT_EQ(App.MainForm(), Main);
  EXPECT_EQ(Main->Creations, 1);
  // Creating a form runs OnCreate at once, but the form is not activated before Run.
  EXPECT_EQ(Main->Activations, 0);

  TCountingForm* Second = nullptr;
  App.CreateForm(Second);
  EXPECT_EQ(App.MainForm(), Main);
  EXPECT_FALSE(Second->Visible());

  Fl::add_timeout(20.0, GiveUp, &App);
  App.Run();
  // A timeout still pending would keep a pointer to App, which is a local of this test.
  Fl::remove_timeout(GiveUp, &App);
  EXPECT_TRUE(App.Terminated());
  EXPECT_EQ(Main->Activations, 1);
  EXPECT_FALSE(Main->Visible());
  EXPECT_EQ(Second->Activations, 0);
}

TEST(Application, ExeNameIsTheProgramFileWhateverTheCurrentFolder) {
  TempDir Elsewhere;
  // Declared after the folder, so it is destroyed first, before the folder is.
  ScopedChdir InElsewhere(Elsewhere.Path());
  EXPECT_EQ(Application.ExeName(), std::filesystem::canonical(SNORL_TEST_PROGRAM).string());
}
