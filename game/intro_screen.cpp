#include "game/intro_screen.h"

#include <memory>

#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"
#include "game/game_state.h"
#include "game/hi_score.h"
#include "game/intro.h"

void ShowIntroScreen() {
  Engine->ClearSprites();
  // Unreadable, the file leaves the best score held in memory on the screen.
  LoadHiScore();
  auto Intro = std::make_unique<TIntro>();
  Engine->AddSprite(std::move(Intro), ZeroPad(Engine->Count, 2) + "Intro");
  GameState = gsRunning;
}
