#pragma once

#include "game/main_loop/game_state.h"

// The state's name without its prefix: "Logo" for gsLogo.
inline const char* StateName(TGameState State) {
  switch (State) {
    case gsLogo:
      return "Logo";
    case gsIntro:
      return "Intro";
    case gsNewGame:
      return "NewGame";
    case gsBuildLevel:
      return "BuildLevel";
    case gsRunning:
      return "Running";
  }
  return "?";
}
