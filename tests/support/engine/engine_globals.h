#pragma once

// The engine shut down if there is one, the screen and its offsets forgotten, music and the
// engine's fast paths on, as the program starts them; then the platform's (the mixer, SDL, the
// tick count) put back as well.
void ResetEngineGlobals();
