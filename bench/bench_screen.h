#pragma once

#include "tests/support/platform/temp_dir.h"

// The game's screen for one benchmark run: the program's folder (SNORL_PROGRAM_DIR, with the
// build's data files) as the current folder, SDL with a video mode and the engine on it, the
// game's globals as the game's start-up leaves them. Everything goes when the object goes.
class TBenchScreen {
 public:
  // A 320 by 256 window, or the 640 by 480 full screen with the play area centred; with the
  // engine's fast paths, or with SDL's own blits and flips alone for the figures beside them.
  TBenchScreen(int Depth, bool FullScreen, bool FastPaths = true);
  ~TBenchScreen();
  TBenchScreen(const TBenchScreen&) = delete;
  TBenchScreen& operator=(const TBenchScreen&) = delete;

 private:
  ScopedChdir InProgramFolder;
};
