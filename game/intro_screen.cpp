#include "game/intro_screen.h"

#include <memory>

#include "engine/sprite_engine.h"
#include "game/game_state.h"
#include "game/hi_score.h"
#include "game/intro.h"
#include "game/sprite_ids.h"

void ShowIntroScreen() {
  Engine->ClearSprites();
  // Unreadable, the file leaves the best score held in memory on the screen.
  LoadHiScore();
  AddWithIndexID(std::make_unique<TIntro>(), "Intro");
  GameState = gsRunning;
}
