#include "platform/lcl_form.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>

#include "platform/lcl_application.h"

// The form's window: centred and given the keyboard whenever it is shown, as a dialog
// that a program opens expects to be.
class TFormWindow : public Fl_Double_Window {
 public:
  explicit TFormWindow(TForm& Owner) : Fl_Double_Window(320, 240), Form(Owner) {
    end();
    resizable(nullptr);  // controls keep the bounds they are given
    callback(CloseBox, &Owner);
  }

  void show() override {
    const bool Mapping = !shown();
    if (Mapping) {
      fl_open_display();
      position((DisplayWidth(fl_display, fl_screen) - w()) / 2,
               (DisplayHeight(fl_display, fl_screen) - h()) / 2);
    }
    Fl_Double_Window::show();
    if (Mapping) TakeFocus();
  }

  void hide() override {
    // A destroyed window hears nothing of the focus it loses.
    Form.IsActive = false;
    const bool Shown = shown();
    Fl_Double_Window::hide();
    // Gone from the desktop at once, also when no event loop runs after it (the game runs
    // inside the click handler that hides the dialog).
    if (Shown) XFlush(fl_display);
  }

  // Follows the X focus of every form's window. Focus moving inside a window, following the
  // pointer, or held for a moment by a grab (a menu, the window manager's switcher) does not
  // change which window is active.
  static int WatchFocus(void* Event, void*) {
    const XEvent& E = *static_cast<const XEvent*>(Event);
    if (E.type != FocusIn && E.type != FocusOut) return 0;
    const XFocusChangeEvent& Change = E.xfocus;
    if (Change.mode == NotifyGrab || Change.mode == NotifyUngrab) return 0;
    if (Change.detail == NotifyInferior || Change.detail == NotifyPointer ||
        Change.detail == NotifyPointerRoot || Change.detail == NotifyDetailNone) {
      return 0;
    }
    if (auto* FormWindow = dynamic_cast<TFormWindow*>(fl_find(Change.window))) {
      FormWindow->Form.FocusChanged(E.type == FocusIn);
    }
    return 0;
  }

  TForm& Form;

 private:
  // The window manager, when there is one, may already have given the focus; a bare X
  // server gives it to nobody.
  void TakeFocus() {
    wait_for_expose();
    if (!shown()) return;
    ::Window Focus;
    int RevertTo;
    XGetInputFocus(fl_display, &Focus, &RevertTo);
    if (Focus != fl_xid(this))
      XSetInputFocus(fl_display, fl_xid(this), RevertToParent, CurrentTime);
  }

  static void CloseBox(Fl_Widget*, void* Form) {
    // FLTK closes a window on Escape too; a dialog closes only by its close box.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<TForm*>(Form)->Close();
  }
};

TForm::TForm() : TControl(std::make_unique<TFormWindow>(*this)) {
  [[maybe_unused]] static const bool Watching =
      (Fl::add_system_handler(TFormWindow::WatchFocus, nullptr), true);
  SetClientSize(Width(), Height());
}

TForm::~TForm() {
  Fl::remove_timeout(Activated, this);
  // Controls own their widgets: the window must not delete those still on it.
  Fl_Window& FormWindow = Window();
  while (FormWindow.children() > 0) FormWindow.remove(FormWindow.children() - 1);
}

Fl_Window& TForm::Window() const { return static_cast<Fl_Window&>(Widget()); }

void TForm::SetCaption(const std::string& Caption) { Window().copy_label(Caption.c_str()); }

void TForm::SetClientSize(int Width, int Height) {
  Window().size(Width, Height);
  Window().size_range(Width, Height, Width, Height);
}

void TForm::SetIcon(const std::array<uint8_t, 16 * 16 * 3>& Rgb) {
  const Fl_RGB_Image Picture(Rgb.data(), 16, 16, 3);
  Window().icon(&Picture);  // FLTK keeps a copy
}

void TForm::Close() {
  Hide();
  if (Owner && Owner->MainForm() == this) Owner->Terminate();
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::FocusChanged(bool HasFocus) {
  if (HasFocus == IsActive) return;
  IsActive = HasFocus;
  // Run once FLTK has taken in the focus change itself.
  if (IsActive) Fl::add_timeout(0.0, Activated, this);
}

void TForm::Activated(void* Form) {
  auto* Self = static_cast<TForm*>(Form);
  if (Self->OnActivate) Self->OnActivate(Self);
}
