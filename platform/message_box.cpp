#include "platform/message_box.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include "platform/lcl_application.h"
#include "platform/message_box_placement.h"

void ShowMessage(const std::string& Text) {
  CentreMessageBoxesOverTheirWindow();
  fl_message_title(Application.Title.c_str());
  fl_alert("%s", Text.c_str());
  // The box's window goes only once the X server hears of it. The game, which goes on with its
  // own connection, never turns FLTK's loop again to send what FLTK holds back.
  if (fl_display) XSync(fl_display, False);
}

void ShowMessageIfDesktop(const std::string& Text) {
  // FLTK ends the program when it cannot open a display of its own.
  if (!fl_display) {
    Display* Desktop = XOpenDisplay(nullptr);
    if (!Desktop) return;
    fl_open_display(Desktop);
  }
  ShowMessage(Text);
}
