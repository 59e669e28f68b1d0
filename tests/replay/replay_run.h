#pragma once

#include <functional>
#include <string>

#include "game/records/settings.h"
#include "tests/replay/key_script.h"

// The path of tests/replay/<Name>.
std::string ReplayFile(const std::string& Name);

// The whole game from start-up on the build's own data files, in a program folder of its own
// holding Choices and more door lines than a building needs (each door's program doing
// nothing), with the engine's fast paths on or off: before each pass the script's keys go down
// or up, after it AfterPass sees the game as the pass left it. Every seeding sees the same tick
// count, and the main loop's waits pass on a clock of the replay's own, so every replay of a
// script comes out the same. The game's globals are put back before and after.
void ReplayScript(const TKeyScript& Script, TSettings Choices, bool FastPaths,
                  const std::function<void(int Pass)>& AfterPass);
