#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The user's side of a real-window test, through xdotool. Keys and clicks go through the XTEST
// extension, as a keyboard's and a mouse's do, since programs may ignore synthetic events.
// WhileWaiting, when given, runs while xdotool works: the test's own event loop, so that its
// windows keep answering.

// An X window id; 0 for none.
using XWindowId = unsigned long;

constexpr std::chrono::seconds XInputTimeout{10};

// Waits for a visible window whose title matches the regular expression TitlePattern.
// Returns its id, or 0 when none shows up in time.
XWindowId WaitForWindow(const std::string& TitlePattern,
                        const std::function<void()>& WhileWaiting = {});

// Whether a visible window's title matches TitlePattern now.
bool WindowShown(const std::string& TitlePattern, const std::function<void()>& WhileWaiting = {});

// Gives Window the keyboard focus, as a window manager does when the user picks it.
::testing::AssertionResult FocusWindow(XWindowId Window,
                                       const std::function<void()>& WhileWaiting = {});

// Moves the pointer to (X, Y) within Window and presses and releases Button (1 is the left).
::testing::AssertionResult ClickAt(XWindowId Window, int X, int Y, int Button = 1,
                                   const std::function<void()>& WhileWaiting = {});

// Presses and releases each key in turn (X key names: "Return", "Left", "ctrl+c"), into the
// window that has the focus.
::testing::AssertionResult PressKeys(const std::vector<std::string>& Keys,
                                     const std::function<void()>& WhileWaiting = {});

// Types Text into the window that has the focus.
::testing::AssertionResult TypeText(const std::string& Text,
                                    const std::function<void()>& WhileWaiting = {});

// Runs xdotool with Args to its end, within XInputTimeout.
::testing::AssertionResult RunXdotool(const std::vector<std::string>& Args,
                                      const std::function<void()>& WhileWaiting = {},
                                      std::string* Output = nullptr);
