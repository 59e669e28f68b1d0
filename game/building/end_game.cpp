#include "game/building/end_game.h"

#include <cstdio>
#include <string>

#include "game/main_loop/game_state.h"
#include "game/records/file_failure_text.h"
#include "game/records/hi_score.h"

void EndGame() {
  if (Score > HiScore) HiScore = Score;
  // Saved even when not beaten. A failed save leaves the score in memory, and the game goes on;
  // only the player who is told can keep the next one.
  if (!SaveHiScore()) {
    std::fprintf(stderr, "snorl-wumple: %s: the best score %u is not saved\n",
                 CreateFailureText(HiScoreFileName).c_str(), static_cast<unsigned>(HiScore));
  }
  GameState = gsIntro;
}
