/*
 * Maps the control interface onto the one FLTK widget in Own, which also holds the state: bounds,
 * caption, enabled and visible are read back from it and never kept twice. A control on a form is
 * also added to the form's window, while Own remains its owner.
 */
#include "platform/lcl_control.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <string>
#include <utility>

#include "platform/lcl_form.h"

Fl_Font ControlFont() {
  // FLTK reads the first character of the name as the style: a space is the regular one.
  static const Fl_Font Font = [] {
    // Static because FLTK stores the pointer to the name without copying the text.
    static const std::string Name = std::string(" ") + ControlFontName;
    Fl::set_font(FL_FREE_FONT, Name.c_str());
    return FL_FREE_FONT;
  }();
  return Font;
}

TControl::TControl(std::unique_ptr<Fl_Widget> Widget) : Own(std::move(Widget)) {}

TControl::TControl(TForm& Parent, std::unique_ptr<Fl_Widget> Widget) : Own(std::move(Widget)) {
  Parent.Window().add(*Own);
}

// The widget leaves its window as it goes.
TControl::~TControl() = default;

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  Own->resize(Left, Top, Width, Height);
  // Comes after resize, so an override already reads the new bounds.
  BoundsChanged();
  Own->redraw();
}

int TControl::Left() const { return Own->x(); }
int TControl::Top() const { return Own->y(); }
int TControl::Width() const { return Own->w(); }
int TControl::Height() const { return Own->h(); }

void TControl::SetCaption(const std::string& Caption) {
  // FLTK makes its own copy, so Caption may be a temporary.
  Own->copy_label(Caption.c_str());
  Own->redraw();
}

std::string TControl::Caption() const { return Own->label() ? Own->label() : ""; }

void TControl::SetEnabled(bool Enabled) {
  if (Enabled) {
    Own->activate();
  } else {
    Own->deactivate();
  }
}

// Tells the control's own flag only: a control on a disabled form still reports true unless it was
// disabled itself.
bool TControl::Enabled() const { return Own->active(); }

void TControl::SetVisible(bool Visible) {
  if (Visible) {
    Own->show();
  } else {
    Own->hide();
  }
}

bool TControl::Visible() const { return Own->visible(); }

void TControl::GiveFocus(Fl_Widget& Target) {
  Fl_Window* Window = Target.window();
  if (Window && Window->shown()) {
    Target.take_focus();
  } else {
    // No window is on screen yet, so Target is only recorded as FLTK's focus widget.
    Fl::focus(&Target);
  }
}
