#pragma once

// The program's main block: shows the options dialog and handles the desktop's events until
// the dialog is closed. Once START has started the game, it never returns: the game ends the
// program.
void ProgramMain();
