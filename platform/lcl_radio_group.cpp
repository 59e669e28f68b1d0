/*
 * Draws a captioned frame of radio buttons with FLTK and places the buttons in a grid. The
 * selection lives in the buttons themselves and is read back from them by ItemIndex; the control
 * adds only its column count. New items, a new column count and changed bounds all lead to
 * Arrange, which works out every cell afresh.
 */
#include "platform/lcl_radio_group.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include <memory>
#include <stdexcept>

namespace {

// Height of the caption band at the top of the frame.
constexpr int CaptionHeight = ControlFontSize + 6;
constexpr int Margin = 4;

class GroupBox : public Fl_Group {
 public:
  GroupBox() : Fl_Group(0, 0, 0, 0) {
    // The Fl_Group constructor makes the group current; without this, widgets created later would
    // land in it by themselves.
    end();
    resizable(nullptr);  // Arrange places the items
    box(FL_NO_BOX);
    align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    labelfont(ControlFont());
    labelsize(ControlFontSize);
  }

  Fl_Button& Item(int Index) const { return static_cast<Fl_Button&>(*child(Index)); }

  void draw() override {
    // With child damage alone, the frame and caption on the screen still hold, and draw_children
    // repaints just the items that changed.
    if (damage() & ~FL_DAMAGE_CHILD) {
      fl_rectf(x(), y(), w(), h(), color());
      // The frame runs through the middle of the caption.
      int CaptionWidth = 0;
      int CaptionTextHeight = 0;
      fl_font(labelfont(), labelsize());
      fl_measure(label() ? label() : "", CaptionWidth, CaptionTextHeight, 0);
      const int FrameTop = y() + CaptionTextHeight / 2;
      draw_box(FL_ENGRAVED_FRAME, x(), FrameTop, w(), h() - (FrameTop - y()), color());
      if (CaptionWidth > 0) {
        // Blanks the frame line behind the caption, with 2 pixels to spare on either side of the
        // text.
        fl_rectf(x() + Margin, y(), CaptionWidth + 4, CaptionTextHeight, color());
        draw_label(x() + Margin + 2, y(), CaptionWidth, CaptionTextHeight,
                   FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
      }
    }
    draw_children();
  }
};

// One item: the arrow keys select the next or previous item of the group, round the end.
class RadioItem : public Fl_Round_Button {
 public:
  RadioItem() : Fl_Round_Button(0, 0, 0, 0) {
    type(FL_RADIO_BUTTON);
    labelfont(ControlFont());
    labelsize(ControlFontSize);
  }

  int handle(int Event) override {
    if (Event == FL_KEYBOARD) {
      const int Step = KeyStep(Fl::event_key());
      if (Step != 0) {
        const Fl_Group& Group = *parent();
        const int Count = Group.children();
        // Adding Count keeps the remainder from going negative: of 3 items, Up on item 0 gives (0
        // - 1 + 3) % 3 = 2, the last.
        auto& Next =
            static_cast<Fl_Button&>(*Group.child((Group.find(this) + Step + Count) % Count));
        Next.setonly();
        Next.take_focus();
        return 1;
      }
    }
    return Fl_Round_Button::handle(Event);
  }

 private:
  static int KeyStep(int Key) {
    switch (Key) {
      case FL_Left:
      case FL_Up:
        return -1;
      case FL_Right:
      case FL_Down:
        return 1;
      default:
        return 0;
    }
  }
};

}  // namespace

TRadioGroup::TRadioGroup(TForm& Parent) : TControl(Parent, std::make_unique<GroupBox>()) {}

void TRadioGroup::SetItems(const std::vector<std::string>& Items) {
  auto& Group = static_cast<GroupBox&>(Widget());
  // Deletes the old items, and the selection with them: ItemIndex is -1 afterwards.
  Group.clear();
  for (const std::string& Caption : Items) {
    auto* Item = new RadioItem;  // the group owns its items
    Item->copy_label(Caption.c_str());
    Group.add(Item);
  }
  Arrange();
}

int TRadioGroup::ItemCount() const { return static_cast<GroupBox&>(Widget()).children(); }

void TRadioGroup::SetColumns(int Columns) {
  // Arrange divides by this count, so it must not fall below 1.
  ColumnCount = Columns < 1 ? 1 : Columns;
  Arrange();
}

void TRadioGroup::SetItemIndex(int Index) {
  const auto& Group = static_cast<GroupBox&>(Widget());
  if (Index < -1 || Index >= Group.children()) {
    throw std::out_of_range("radio group item index " + std::to_string(Index));
  }
  // setonly can only move the selection to a button; to leave none selected, each one is switched
  // off.
  if (Index == -1) {
    for (int I = 0; I < Group.children(); ++I) Group.Item(I).value(0);
  } else {
    Group.Item(Index).setonly();
  }
}

int TRadioGroup::ItemIndex() const {
  const auto& Group = static_cast<GroupBox&>(Widget());
  for (int I = 0; I < Group.children(); ++I) {
    if (Group.Item(I).value()) return I;
  }
  return -1;
}

void TRadioGroup::SetFocus() {
  const auto& Group = static_cast<GroupBox&>(Widget());
  if (Group.children() == 0) return;
  const int Selected = ItemIndex();
  GiveFocus(Group.Item(Selected < 0 ? 0 : Selected));
}

// Items fill the columns from the top, one column after the other, in equal cells.
void TRadioGroup::Arrange() {
  auto& Group = static_cast<GroupBox&>(Widget());
  const int Count = Group.children();
  // Also keeps Rows, a divisor below, above 0.
  if (Count == 0) return;
  // Rounded up: 5 items in 2 columns give 3 rows, items 0 to 2 in the first column, 3 and 4 in the
  // second.
  const int Rows = (Count + ColumnCount - 1) / ColumnCount;
  const int AreaWidth = Group.w() - 2 * Margin;
  const int AreaHeight = Group.h() - CaptionHeight - Margin / 2;
  for (int I = 0; I < Count; ++I) {
    const int Column = I / Rows;
    const int Row = I % Rows;
    // Multiplying before dividing spreads the rounding: an AreaWidth of 101 in 3 columns starts
    // them at 0, 33 and 67.
    Group.Item(I).resize(Group.x() + Margin + Column * AreaWidth / ColumnCount,
                         Group.y() + CaptionHeight + Row * AreaHeight / Rows,
                         AreaWidth / ColumnCount, AreaHeight / Rows);
  }
  Group.redraw();
}
