#pragma once

// One pass of the main loop: every pending SDL event taken off the queue (q or the
// window's close quits), then the handler of the current GameState. A screen that cannot
// be built or a frame that fails ends the program with a message.
void MainLoopPass();

// Passes at the game's pace, each followed by the wait FrameWaitTime asks for, until
// QuitGame ends the program.
[[noreturn]] void MainLoop();
