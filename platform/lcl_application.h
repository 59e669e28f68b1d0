#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/lcl_form.h"

// The program's application object: its title, its forms and the message loop.
class TApplication {
 public:
  TApplication() = default;
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The caption of the program's message boxes.
  std::string Title;

  // Connects to the desktop; before any form is created. Without an X display, says so on
  // standard error and ends the program with exit status 1.
  void Initialize();

  // Builds a form of class TFormClass, owned by the application, sets Reference to it and
  // then runs its OnCreate. The first form created is the main form.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    auto Form = std::make_unique<TFormClass>();
    Reference = Form.get();
    AddForm(std::move(Form));
  }

  // Shows the main form and handles the desktop's events until the application ends: the
  // main form is closed, or Terminate is called.
  void Run();
  void Terminate();
  bool Terminated() const { return IsTerminated; }

  TForm* MainForm() const { return Forms.empty() ? nullptr : Forms.front().get(); }

  // The program file's full name; empty when the system cannot tell.
  std::string ExeName() const;

 private:
  void AddForm(std::unique_ptr<TForm> Form);
  static void KeepAwake(void*) {}

  std::vector<std::unique_ptr<TForm>> Forms;
  bool IsTerminated = false;
};

// The program's one application object.
extern TApplication Application;
