#pragma once

#include <cstdint>

// The main loop's state. Only these five codes occur.
enum TGameState : uint8_t {
  gsLogo = 0,
  gsIntro = 1,
  gsNewGame = 6,
  gsBuildLevel = 7,
  gsRunning = 12,
};

extern TGameState GameState;
// 0 for the 320 by 256 window, SDL_FULLSCREEN for the 640 by 480 screen.
extern uint32_t VideoFlags;
// The full-screen frame still has to be drawn by the logo screen.
extern bool BorderPending;
extern uint32_t Score;
extern int32_t Lives;
extern int8_t DoorsLeft;
