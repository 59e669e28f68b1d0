#pragma once

#include <string>

// The two ways the game ends the program. Neither saves the best score.

// Quitting on q or the window's close: the engine (if one exists) and SDL shut down,
// exit code 0.
[[noreturn]] void QuitGame();

// The game cannot go on (no video, a picture that cannot be loaded, ...): Message on
// standard error, the engine (if one exists) and SDL shut down, then Message in a message box
// under the application's title when there is a desktop to show it on, exit status 1.
[[noreturn]] void FatalError(const std::string& Message);
