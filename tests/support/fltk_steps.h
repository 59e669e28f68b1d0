#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

class Fl_Widget;

constexpr std::chrono::seconds FltkStepLimit{10};

// One short turn of FLTK's event loop: handles what has arrived, or waits a moment for it.
void FltkStep();

// Turns FLTK's event loop until Condition holds; false when it still does not after Limit.
bool RunUntil(const std::function<bool()>& Condition,
              std::chrono::milliseconds Limit = FltkStepLimit);

// Clicks the middle of a widget of a window on the screen, through XTEST, turning FLTK's loop
// meanwhile.
::testing::AssertionResult ClickOn(const Fl_Widget& Widget, int Button = 1);
