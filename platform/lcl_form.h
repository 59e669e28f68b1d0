#pragma once

#include <array>
#include <cstdint>

#include "platform/lcl_control.h"

class Fl_Window;
class TApplication;

// A dialog window: fixed size with a close box, placed at the centre of the desktop and
// made the active window whenever it is shown. Controls are placed on it by their constructors.
class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;

  // The window's title.
  void SetCaption(const std::string& Caption) override;
  // The size of the area inside the border, in pixels.
  void SetClientSize(int Width, int Height);
  // A 16 by 16 picture, rows from the top, three bytes (red, green, blue) a pixel.
  void SetIcon(const std::array<uint8_t, 16 * 16 * 3>& Rgb);

  // Whether the form is the active window: it has the keyboard of the desktop.
  bool Active() const { return IsActive; }
  // As the close box does: hides the form; closing the main form ends the application.
  void Close();

  Fl_Window& Window() const;

  // Run once the form is built, by TApplication::CreateForm.
  TNotifyEvent OnCreate;
  // Run each time the form becomes the active window: when it is shown, and when the user
  // comes back to it from another window.
  TNotifyEvent OnActivate;

 private:
  friend class TApplication;
  friend class TFormWindow;

  void DoCreate();
  void FocusChanged(bool HasFocus);
  static void Activated(void* Form);

  TApplication* Owner = nullptr;
  bool IsActive = false;
};
