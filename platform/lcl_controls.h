#pragma once

#include <string>

#include "platform/lcl_control.h"

// A flat push button: no frame until the pointer is over it; it takes no keyboard focus.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TForm& Parent);

  TNotifyEvent OnClick;

 private:
  static void Clicked(Fl_Widget*, void* Button);
};

// A line of text.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm& Parent);
};

// A read-only text box with a vertical scroll bar: the user can scroll, select and copy the
// text, not change it. Long lines wrap at the box's width.
class TMemo : public TControl {
 public:
  explicit TMemo(TForm& Parent);

  void SetText(const std::string& Text);
  std::string Text() const;
};
