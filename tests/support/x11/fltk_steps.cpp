/*
 * Turns FLTK's event loop in short steps from a test, and looks into widgets and windows. RunUntil
 * and ClickOn both go through FltkStep, because windows of this same process answer only while the
 * test keeps the loop turning. The label functions walk the widget tree, and IconProperty asks the
 * X server over FLTK's own connection.
 */
#include "tests/support/x11/fltk_steps.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

#include "tests/support/x11/x_input.h"

void FltkStep() { Fl::wait(0.01); }

bool RunUntil(const std::function<bool()>& Condition, std::chrono::milliseconds Limit) {
  const auto Deadline = std::chrono::steady_clock::now() + Limit;
  // Condition is tested before the clock, so one that already holds succeeds even with a Limit of
  // zero.
  while (!Condition()) {
    if (std::chrono::steady_clock::now() >= Deadline) return false;
    FltkStep();
  }
  return true;
}

::testing::AssertionResult ClickOn(const Fl_Widget& Widget, int Button) {
  Fl_Window* Shown = Widget.window();
  if (!Shown || !Shown->shown()) return ::testing::AssertionFailure() << "the window is not shown";
  // A widget's position is within its window.
  return ClickAt(fl_xid(Shown), Widget.x() + Widget.w() / 2, Widget.y() + Widget.h() / 2, Button,
                 FltkStep);
}

namespace {

void CollectLabels(Fl_Widget& Widget, std::vector<std::string>& Out) {
  Fl_Group* Group = Widget.as_group();
  // as_group gives null for a widget that is no group, which ends the recursion.
  for (int I = 0; Group && I < Group->children(); ++I) {
    Fl_Widget& Child = *Group->child(I);
    if (Child.label()) Out.push_back(Child.label());
    CollectLabels(Child, Out);
  }
}

}  // namespace

std::vector<std::string> LabelsInside(Fl_Widget& Widget) {
  std::vector<std::string> Labels;
  CollectLabels(Widget, Labels);
  return Labels;
}

bool HoldsLabel(Fl_Widget& Widget, const std::string& Label) {
  // The null check comes first, since a std::string must not be compared with a null pointer.
  if (Widget.label() && Label == Widget.label()) return true;
  const std::vector<std::string> Labels = LabelsInside(Widget);
  return std::find(Labels.begin(), Labels.end(), Label) != Labels.end();
}

std::vector<unsigned long> IconProperty(unsigned long Target) {
  const Atom Icon = XInternAtom(fl_display, "_NET_WM_ICON", False);
  Atom Type;
  int Format;
  unsigned long Count, Left;
  unsigned char* Data = nullptr;
  std::vector<unsigned long> Values;
  // The length counts 32-bit units, 65536 at most; a 128 by 128 icon needs 2 + 16384. When the
  // window has no such property the call still succeeds but leaves Data null, and the result is
  // empty.
  if (XGetWindowProperty(fl_display, Target, Icon, 0, 1 << 16, False, XA_CARDINAL, &Type, &Format,
                         &Count, &Left, &Data) == Success &&
      Data) {
    const auto* Longs = reinterpret_cast<const unsigned long*>(Data);
    for (unsigned long I = 0; I < Count; ++I) Values.push_back(Longs[I] & 0xFFFFFFFFu);
    XFree(Data);
  }
  return Values;
}
