#include "game/screens/intro_screen.h"

#include <memory>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/sprite_ids.h"
#include "game/records/hi_score.h"
#include "game/screens/intro.h"

void ShowIntroScreen() {
  Engine->ClearSprites();
  // Unreadable, the file leaves the best score held in memory on the screen.
  LoadHiScore();
  AddWithIndexID(std::make_unique<TIntro>(), "Intro");
  GameState = gsRunning;
}
