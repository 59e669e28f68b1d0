#pragma once

// The game is over, lost or unable to go on: a beaten best score becomes Score,
// the best score is saved to "hiscore1.dat" (a save that fails is told on
// standard error) and the game goes back to the introduction (gsIntro).
void EndGame();
