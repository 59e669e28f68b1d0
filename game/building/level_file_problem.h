#pragma once

#include <string>

#include "game/building/level_file.h"

// What keeps a building from being built from Level, for the user: "snorl.dat:
// <the reason>" for a file that cannot be opened or read or is not a regular
// file, "snorl.dat holds N lines; a building needs 18" for one that is too short.
std::string LevelFileProblem(const TLevelFile& Level, const std::string& FileName = LevelFileName);

// Tells the user on standard error and in a message box, and waits until the
// box is closed. Meanwhile the game's screen gives way to the desktop: the
// input grab is let go, and full screen is left for a window, to come back with
// its frame afterwards.
void ReportLevelFileProblem(const std::string& Problem);
