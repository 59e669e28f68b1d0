#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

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

// The labels of the widgets inside Widget, its own left out, depth first.
std::vector<std::string> LabelsInside(Fl_Widget& Widget);

// Whether the widget or any widget inside it carries Label.
bool HoldsLabel(Fl_Widget& Widget, const std::string& Label);

// A window's _NET_WM_ICON as FLTK's X connection reads it: width, height, then one ARGB value a
// pixel (Xlib hands 32-bit values over in longs, sign and all: only the low 32 bits count).
std::vector<unsigned long> IconProperty(unsigned long Window);
