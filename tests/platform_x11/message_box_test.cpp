#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "platform/lcl_application.h"
#include "tests/support/x11/message_box_steps.h"

namespace {

constexpr char Text[] = "Message test: the file cannot be written.";

}  // namespace

TEST(MessageBox, ShowsTheTextUnderTheApplicationsTitleUntilTheUserClosesIt) {
  Application.Title = "Message Test Title";
  MessageWatch Messages;
  // The user finds the box by its caption, gives it the focus and presses Escape.
  MessageBoxCloser User("^Message Test Title$");
  ShowMessage(Text);
  EXPECT_TRUE(Messages.ShowedOne("Message Test Title", Text));
  ASSERT_TRUE(User.Closed());
}
