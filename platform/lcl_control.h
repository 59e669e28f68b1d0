#pragma once

#include <FL/Enumerations.H>

#include <functional>
#include <memory>
#include <string>

class Fl_Widget;
class TForm;

class TObject {
 public:
  virtual ~TObject() = default;
};

// An event handler: it gets the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The dialog's typeface and text size in pixels: a condensed sans serif, about as wide as the
// 8-point dialog font of a desktop at 96 pixels per inch that the controls' bounds were made for,
// so that every caption fits its control. DejaVu Sans Condensed comes with fonts-dejavu-extra.
constexpr char ControlFontName[] = "DejaVu Sans Condensed";
constexpr int ControlFontSize = 10;
// FLTK's number for the dialog's typeface; registered with FLTK on first use.
Fl_Font ControlFont();

// A control on a form, over one FLTK widget that it owns.
class TControl : public TObject {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // Position and size in pixels; a child's within its form's client area.
  void SetBounds(int Left, int Top, int Width, int Height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  virtual void SetCaption(const std::string& Caption);
  std::string Caption() const;

  void SetEnabled(bool Enabled);
  bool Enabled() const;

  void SetVisible(bool Visible);
  bool Visible() const;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Gives the control the keyboard focus, now or, before its form is shown, when it is.
  virtual void SetFocus() { GiveFocus(*Own); }

  // The FLTK widget behind the control.
  Fl_Widget& Widget() const { return *Own; }

 protected:
  // A form's own control: its window.
  explicit TControl(std::unique_ptr<Fl_Widget> Widget);
  // A control placed on Parent.
  TControl(TForm& Parent, std::unique_ptr<Fl_Widget> Widget);

  // Called when the widget's bounds change, for controls that lay out parts of their own.
  virtual void BoundsChanged() {}

  // Gives Target the keyboard focus, now or, before its window is shown, when it is.
  static void GiveFocus(Fl_Widget& Target);

 private:
  std::unique_ptr<Fl_Widget> Own;
};
