#include "game/building/end_game.h"

#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"

void EndGame() {
  if (Score > HiScore) HiScore = Score;
  // Saved even when not beaten; a failed save leaves the score in memory.
  SaveHiScore();
  GameState = gsIntro;
}
