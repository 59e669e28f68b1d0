#include "platform/message_box.h"

#include <FL/fl_ask.H>

#include "platform/lcl_application.h"
#include "platform/message_box_placement.h"

void ShowMessage(const std::string& Text) {
  CentreMessageBoxesOverTheirWindow();
  fl_message_title(Application.Title.c_str());
  fl_alert("%s", Text.c_str());
}
