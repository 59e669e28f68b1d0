#pragma once

#include <string>

// Shows Text in a message box with the application's title as its caption, and waits until
// the user closes it.
void ShowMessage(const std::string& Text);
