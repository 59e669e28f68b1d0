#pragma once

// Opens the game's 320 by 256 window or 640 by 480 full screen as the settings say,
// creates the engine and loads the sounds. When SDL video or the video mode cannot be
// had, ends the program with a message (FatalError).
void InitGame();
