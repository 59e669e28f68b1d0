#pragma once

// Message boxes open centred over the program's window that they belong to: the options dialog
// while it is shown, else the game's window once SDL video runs on X. Without either the window
// manager places them. Takes effect for every message box shown after the first call.
void CentreMessageBoxesOverTheirWindow();
