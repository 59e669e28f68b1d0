#include "platform/lcl_controls.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <cstdlib>
#include <memory>

namespace {

class FlatButton : public Fl_Button {
 public:
  FlatButton() : Fl_Button(0, 0, 0, 0) {
    box(FL_FLAT_BOX);
    down_box(FL_THIN_DOWN_BOX);
    labelfont(ControlFont());
    labelsize(ControlFontSize);
    clear_visible_focus();
  }

  int handle(int Event) override {
    if (Event == FL_ENTER || Event == FL_LEAVE) {
      box(Event == FL_ENTER ? FL_THIN_UP_BOX : FL_FLAT_BOX);
      redraw();
    }
    // Passed on after the frame change too, since Fl_Button does the pressing and the callback.
    return Fl_Button::handle(Event);
  }
};

// The text starts at the label's left edge, as the desktop's labels do: a label is laid out as
// wide as its text. (FLTK's own boxes set a label 3 pixels in.)
class LabelBox : public Fl_Box {
 public:
  LabelBox() : Fl_Box(0, 0, 0, 0) {
    box(FL_NO_BOX);
    align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    labelfont(ControlFont());
    labelsize(ControlFontSize);
  }

  void draw() override { draw_label(x(), y(), w(), h()); }
};

// Holds the text for the display; a base before the display, so that it outlives it.
struct TextHolder {
  Fl_Text_Buffer Text;
};

// A text display reads its keys only to scroll, select and copy.
class MemoDisplay : private TextHolder, public Fl_Text_Display {
 public:
  MemoDisplay() : Fl_Text_Display(0, 0, 0, 0) {
    buffer(&Text);
    box(FL_DOWN_BOX);
    textfont(ControlFont());
    textsize(ControlFontSize);
    wrap_mode(WRAP_AT_BOUNDS, 0);
  }

  Fl_Text_Buffer& Lines() { return Text; }
};

}  // namespace

TSpeedButton::TSpeedButton(TForm& Parent) : TControl(Parent, std::make_unique<FlatButton>()) {
  // The raw pointer stays valid because controls cannot be copied or moved, and the widget goes
  // with its control.
  Widget().callback(Clicked, this);
}

void TSpeedButton::Clicked(Fl_Widget*, void* Button) {
  auto* Self = static_cast<TSpeedButton*>(Button);
  if (Self->OnClick) Self->OnClick(Self);
}

TLabel::TLabel(TForm& Parent) : TControl(Parent, std::make_unique<LabelBox>()) {}

TMemo::TMemo(TForm& Parent) : TControl(Parent, std::make_unique<MemoDisplay>()) {}

void TMemo::SetText(const std::string& Text) {
  static_cast<MemoDisplay&>(Widget()).Lines().text(Text.c_str());
}

std::string TMemo::Text() const {
  // The buffer returns a malloc'ed copy that the caller must free.
  char* Copy = static_cast<MemoDisplay&>(Widget()).Lines().text();
  std::string Result(Copy);
  free(Copy);
  return Result;
}
