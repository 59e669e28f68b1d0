#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/support/x11/child_process.h"
#include "tests/support/x11/x_input.h"

// The user's side of a whole program under test, started as a ChildProcess.

constexpr std::chrono::seconds ProgramEndLimit{30};

// Whether Program ends within Limit; it is killed when its ChildProcess goes. WhileWaiting, when
// given, runs between looks: the test's own event loop, so that its windows keep answering.
::testing::AssertionResult EndsWithin(ChildProcess& Program,
                                      std::chrono::milliseconds Limit = ProgramEndLimit,
                                      const std::function<void()>& WhileWaiting = {});

// A regular expression for window titles that matches exactly Title.
std::string ExactTitle(const std::string& Title);

// What a window manager sends when the user clicks a window's close box.
::testing::AssertionResult ClickCloseBox(XWindowId Window);

// A window's size as "width x height" ("320x256"); empty when xdotool cannot tell.
std::string WindowSize(XWindowId Window);
