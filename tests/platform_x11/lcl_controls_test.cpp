/*
 * Tests the speed button and the memo with real mouse and key input on a shown form. Each test
 * puts its controls on the fixture's Form, then calls ShowForm, which returns once the form is
 * active and input can reach it. Input is handled in later turns of the event loop, so the tests
 * wait with RunUntil for an effect before they check what must not have happened.
 */
#include "platform/lcl_controls.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>
#include <gtest/gtest.h>

#include <string>

#include "platform/lcl_form.h"
#include "tests/support/x11/fltk_steps.h"
#include "tests/support/x11/x_input.h"

namespace {

// A shown form that has the focus.
class ShownForm : public ::testing::Test {
 protected:
  // A failed ASSERT leaves this method but not the test that called it, so callers wrap the call
  // in ASSERT_NO_FATAL_FAILURE.
  void ShowForm() {
    int Activations = 0;
    Form.OnActivate = [&](TObject*) { ++Activations; };
    Form.Show();
    ASSERT_TRUE(RunUntil([&] { return Activations > 0; }));
    // The handler counts in a local of this call, so it must not outlive the call.
    Form.OnActivate = nullptr;
  }

  // A member of the fixture, so it outlives the controls, which are locals of the test bodies.
  TForm Form;
};

// The memo's vertical scroll bar.
const Fl_Scrollbar& ScrollBarOf(const TMemo& Memo) {
  const auto& Display = static_cast<const Fl_Group&>(Memo.Widget());
  for (int I = 0; I < Display.children(); ++I) {
    const auto* Bar = dynamic_cast<const Fl_Scrollbar*>(Display.child(I));
    // The cast gives null for children of other kinds, and the type tells the vertical bar from a
    // horizontal one.
    if (Bar && Bar->type() == FL_VERTICAL) return *Bar;
  }
  throw std::logic_error("the memo has no vertical scroll bar");
}

}  // namespace

using SpeedButton = ShownForm;

TEST_F(SpeedButton, AClickRunsOnClickUnlessTheButtonIsDisabled) {
  TSpeedButton Enabled(Form);
  Enabled.SetBounds(8, 8, 176, 40);
  Enabled.SetCaption("START");
  TSpeedButton Disabled(Form);
  // The first button ends at y = 8 + 40 = 48, so the two do not overlap and a click meets one of
  // them.
  Disabled.SetBounds(8, 56, 176, 40);
  Disabled.SetEnabled(false);
  int EnabledClicks = 0;
  int DisabledClicks = 0;
  Enabled.OnClick = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &Enabled);
    ++EnabledClicks;
  };
  Disabled.OnClick = [&](TObject*) { ++DisabledClicks; };
  ASSERT_NO_FATAL_FAILURE(ShowForm());

  EXPECT_FALSE(Disabled.Enabled());
  ASSERT_TRUE(ClickOn(Disabled.Widget()));
  ASSERT_TRUE(ClickOn(Enabled.Widget()));
  // The click on the disabled button came first: it has been handled too.
  ASSERT_TRUE(RunUntil([&] { return EnabledClicks == 1; }));
  EXPECT_EQ(DisabledClicks, 0);

  // The same handler now runs, so the zero above came from the disabled state and not from a click
  // that missed.
  Disabled.SetEnabled(true);
  ASSERT_TRUE(ClickOn(Disabled.Widget()));
  ASSERT_TRUE(RunUntil([&] { return DisabledClicks == 1; }));
}

using Memo = ShownForm;

TEST_F(Memo, ScrollsButTypingChangesNothing) {
  TMemo Text(Form);
  Text.SetBounds(8, 8, 248, 200);
  std::string Lines;
  // A hundred lines are far more than 200 pixels can show, so there is something to scroll.
  for (int Line = 1; Line <= 100; ++Line) Lines += "Line " + std::to_string(Line) + "\n";
  Text.SetText(Lines);
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  const Fl_Scrollbar& Bar = ScrollBarOf(Text);
  ASSERT_TRUE(Bar.visible());
  EXPECT_EQ(Bar.value(), 1);  // the first line at the top

  // The click gives the memo the focus, so that the keys after it go there.
  ASSERT_TRUE(ClickOn(Text.Widget()));
  ASSERT_TRUE(TypeText("typed"));
  ASSERT_TRUE(PressKeys({"BackSpace", "Delete", "Return", "ctrl+v"}));
  // The keys come before the scroll: once it has scrolled they have been handled.
  ASSERT_TRUE(ClickOn(Text.Widget(), 5));  // the mouse wheel, down
  ASSERT_TRUE(RunUntil([&] { return Bar.value() > 1; }));
  EXPECT_EQ(Text.Text(), Lines);

  // Page down must go beyond where the wheel left the bar; comparing with 1 would pass at once.
  const int Scrolled = Bar.value();
  ASSERT_TRUE(PressKeys({"Next"}));  // page down
  ASSERT_TRUE(RunUntil([&] { return Bar.value() > Scrolled; }));
  EXPECT_EQ(Text.Text(), Lines);
}
