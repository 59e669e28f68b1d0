#pragma once

#include <string>

// The folder, relative to the program's folder, of every sprite bank and sound.
inline const std::string GameDataDir = "gamedata/";
