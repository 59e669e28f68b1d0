/*
 * Takes one radio group through its whole use: the index set by code, the layout of its buttons,
 * then keys and clicks. The steps build on each other, since each key or click starts from the
 * item the step before left selected. The index is checked before the form is shown, but input
 * needs the form active.
 */
#include "platform/lcl_radio_group.h"

#include <FL/Fl_Group.H>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/lcl_form.h"
#include "tests/support/x11/fltk_steps.h"
#include "tests/support/x11/x_input.h"

namespace {

// Relies on the item buttons being the group's first children, in item order.
const Fl_Widget& ItemButton(const TRadioGroup& Group, int Index) {
  return *static_cast<const Fl_Group&>(Group.Widget()).child(Index);
}

}  // namespace

TEST(RadioGroup, ItemIndexIsSetAndReadAndFollowsClicksAndArrowKeys) {
  TForm Form;
  Form.SetClientSize(456, 280);
  TRadioGroup Group(Form);
  Group.SetBounds(0, 0, 194, 56);
  Group.SetCaption("Screen");
  Group.SetItems({"Full screen", "Window"});
  Group.SetColumns(2);
  EXPECT_EQ(Group.ItemCount(), 2);
  // -1 means that no item is selected, which is also how a new group starts.
  EXPECT_EQ(Group.ItemIndex(), -1);
  Group.SetItemIndex(1);
  EXPECT_EQ(Group.ItemIndex(), 1);
  Group.SetItemIndex(0);
  EXPECT_EQ(Group.ItemIndex(), 0);
  Group.SetItemIndex(-1);
  EXPECT_EQ(Group.ItemIndex(), -1);
  // With two items, 0 and 1 select one and -1 none; 2 is refused and leaves the selection as it
  // was.
  EXPECT_THROW(Group.SetItemIndex(2), std::out_of_range);
  EXPECT_EQ(Group.ItemIndex(), -1);

  // Two columns: the items side by side, inside the frame and below its caption.
  const Fl_Widget& First = ItemButton(Group, 0);
  const Fl_Widget& Second = ItemButton(Group, 1);
  EXPECT_EQ(First.y(), Second.y());
  EXPECT_GE(Second.x(), First.x() + First.w());
  EXPECT_GT(First.y(), Group.Top());
  EXPECT_LE(Second.x() + Second.w(), Group.Left() + Group.Width());
  EXPECT_LE(First.y() + First.h(), Group.Top() + Group.Height());

  // The focus goes to the selected button.
  Group.SetItemIndex(1);
  // Asked for before the form is shown; the Left key below works only if the focus is on the group
  // by then.
  Group.SetFocus();
  int Activations = 0;
  Form.OnActivate = [&](TObject*) { ++Activations; };
  Form.Show();
  ASSERT_TRUE(RunUntil([&] { return Activations == 1; }));

  ASSERT_TRUE(PressKeys({"Left"}));
  ASSERT_TRUE(RunUntil([&] { return Group.ItemIndex() == 0; }));
  ASSERT_TRUE(ClickOn(Second));
  ASSERT_TRUE(RunUntil([&] { return Group.ItemIndex() == 1; }));
  // Round the end, as on a desktop.
  ASSERT_TRUE(PressKeys({"Right"}));
  // Item 1 is the last, so Right goes on to item 0.
  ASSERT_TRUE(RunUntil([&] { return Group.ItemIndex() == 0; }));
}
