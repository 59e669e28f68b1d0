#pragma once

// Every key up in SDL's key-state array, as the player reads it.
void ReleaseAllKeys();

// The game's globals as the program starts them, every key up and the frame clock real; then the
// engine's and the platform's put back as well (the engine and SDL shut down): what one test
// leaves behind never reaches the next.
void ResetGameGlobals();
