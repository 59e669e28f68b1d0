#include "platform/lcl_application.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/program_file.h"
#include "platform/window_class.h"

TApplication Application;

TApplication::~TApplication() { Fl::remove_idle(KeepAwake, this); }

// Without a display FLTK would say only "Can't open display: ", naming none.
void TApplication::Initialize() {
  Fl_Window::default_xclass(WindowInstanceName);
  Display* Connection = XOpenDisplay(nullptr);
  if (!Connection) {
    const char* Name = std::getenv("DISPLAY");
    const std::string Why = Name ? "DISPLAY is \"" + std::string(Name) + "\", where none answers"
                                 : "DISPLAY is not set";
    std::fprintf(stderr,
                 "snorl-wumple: no X display could be opened: %s; DISPLAY must name the X "
                 "display to show the game on, such as :0\n",
                 Why.c_str());
    std::exit(EXIT_FAILURE);
  }
  fl_open_display(Connection);
}

void TApplication::AddForm(std::unique_ptr<TForm> Form) {
  Form->Owner = this;
  TForm* Created = Form.get();
  Forms.push_back(std::move(Form));
  Created->DoCreate();
}

void TApplication::Run() {
  if (TForm* Main = MainForm()) Main->Show();
  while (!IsTerminated) Fl::wait();
  Fl::remove_idle(KeepAwake, this);
}

// Called from a timer, the loop would go on to wait for the desktop's next event: while an idle
// task is set, FLTK's loop does not wait.
void TApplication::Terminate() {
  IsTerminated = true;
  if (!Fl::has_idle(KeepAwake, this)) Fl::add_idle(KeepAwake, this);
}

std::string TApplication::ExeName() const { return ProgramFileName(); }
