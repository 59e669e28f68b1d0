#pragma once

// Every key up in SDL's key-state array, as the player reads it.
void ReleaseAllKeys();

// The game's globals as the program starts them, every key up and the clocks real: what one
// test leaves behind never reaches the next.
void ResetGameGlobals();
