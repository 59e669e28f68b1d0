/*
 * Drives FLTK from a test without handing it control: waiting and clicking both advance through
 * FltkStep, so windows keep handling events meanwhile.
 */
#include "tests/support/fltk_steps.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "tests/support/x_input.h"

void FltkStep() { Fl::wait(0.01); }

bool RunUntil(const std::function<bool()>& Condition, std::chrono::milliseconds Limit) {
  const auto Deadline = std::chrono::steady_clock::now() + Limit;
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // zero limit.
  while (!Condition()) {
    if (std::chrono::steady_clock::now() >= Deadline) return false;
    FltkStep();
  }
  return true;
}

::testing::AssertionResult ClickOn(const Fl_Widget& Widget, int Button) {
  Fl_Window* Window = Widget.window();
  if (!Window || !Window->shown())
    return ::testing::AssertionFailure() << "the window is not shown";
  // A widget's position is within its window.
  return ClickAt(fl_xid(Window), Widget.x() + Widget.w() / 2, Widget.y() + Widget.h() / 2, Button,
                 FltkStep);
}
