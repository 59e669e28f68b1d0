/*
 * Holds the start values of the state that the screens and the main loop share.
 */
#include "game/main_loop/game_state.h"

TGameState GameState = gsLogo;
uint32_t VideoFlags = 0;
bool BorderPending = true;
uint32_t Score = 0;
int32_t Lives = 5;
int8_t DoorsLeft = 18;
