#pragma once

#include <gtest/gtest.h>

#include "launcher/main_form_layout.h"

// A point within a window, from its top left corner.
struct TWindowPoint {
  int X;
  int Y;
};

// The middle of one of the options dialog's components, within the dialog, as it is laid out.
inline TWindowPoint MiddleOf(TMainFormComponent Component) {
  for (const TComponentLayout& Layout : MainFormLayout.Components) {
    if (Layout.Component == Component) {
      return {Layout.Left + Layout.Width / 2, Layout.Top + Layout.Height / 2};
    }
  }
  ADD_FAILURE() << "the dialog lays out no such component";
  return {0, 0};
}
