/*
 * Shows a text in FLTK's alert box; the fixed "%s" format keeps percent signs in it literal.
 */
#include "platform/message_box.h"

#include <FL/fl_ask.H>

#include "platform/lcl_application.h"

void ShowMessage(const std::string& Text) {
  fl_message_title(Application.Title.c_str());
  fl_alert("%s", Text.c_str());
}
