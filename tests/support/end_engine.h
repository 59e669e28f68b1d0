#pragma once

// Shuts the engine down if there is one, forgets the screen and its offsets,
// closes the mixer and quits SDL: the next test starts SDL afresh.
void EndEngineAndSdl();
