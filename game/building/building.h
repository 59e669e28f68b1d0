#pragma once

// A new game: Score 0, Lives 5, then the first building. The gsNewGame handler.
void StartNewGame();

// Builds a building from the level file, 18 doors to open, and hands the frames
// to the engine (gsRunning). The gsBuildLevel handler, and the new game's. A
// level file that cannot be built from is reported to the user; nothing of the
// building is left, and the game ends (EndGame): its best score is kept.
void BuildLevel();
