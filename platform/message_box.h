#pragma once

#include <string>

// Shows Text in a message box with the application's title as its caption, and waits until
// the user closes it. The box is gone from the screen when this returns.
void ShowMessage(const std::string& Text);

// The same, when there is a desktop (an X display) to show it on; otherwise returns at once.
void ShowMessageIfDesktop(const std::string& Text);
