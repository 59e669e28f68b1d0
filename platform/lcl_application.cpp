#include "platform/lcl_application.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <utility>

#include "platform/program_file.h"

TApplication Application;

TApplication::~TApplication() { Fl::remove_idle(KeepAwake, this); }

void TApplication::Initialize() { fl_open_display(); }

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
