#include "platform/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/lcl_application.h"
#include "tests/support/child_process.h"
#include "tests/support/fltk_steps.h"

namespace {

constexpr char Text[] = "Message test: the file cannot be written.";


// Looks, while the message box waits for the user, for a window showing the text.
bool TextShown = false;
void LookForText(void*) {
  for (Fl_Window* Window = Fl::first_window(); Window; Window = Fl::next_window(Window)) {
    if (HoldsLabel(*Window, Text)) TextShown = true;
  }
  if (!TextShown) Fl::repeat_timeout(0.02, LookForText);
}

// Closes the message box if the user's side never does, so that the test ends.
void GiveUp(void*) {
  ADD_FAILURE() << "the message box was not closed";
  if (Fl::modal()) Fl::modal()->hide();
}

}  // namespace

TEST(MessageBox, ShowsTheTextUnderTheApplicationsTitleUntilTheUserClosesIt) {
  Application.Title = "Message Test Title";
  // The user finds the box by its caption, gives it the focus and presses Escape.
  ChildProcess User({"xdotool", "search", "--sync", "--onlyvisible", "--name",
                     "^Message Test Title$", "windowfocus", "--sync", "%1", "key", "Escape"});
  Fl::add_timeout(0.0, LookForText);
  Fl::add_timeout(20.0, GiveUp);
  ShowMessage(Text);
  Fl::remove_timeout(GiveUp);
  Fl::remove_timeout(LookForText);
  EXPECT_TRUE(TextShown);
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!User.Poll(std::chrono::milliseconds(10)) && std::chrono::steady_clock::now() < Deadline) {
  }
  ASSERT_TRUE(User.Finished());
  EXPECT_EQ(User.ExitCode(), 0);
}
