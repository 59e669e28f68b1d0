#pragma once

#include <cstddef>

// The level file: one door's command line per line, in the program's folder.
// The game only ever reads it; the build writes the default one.
inline constexpr char LevelFileName[] = "snorl.dat";

// A building binds this many lines to its doors and cannot be built from fewer.
inline constexpr std::size_t LinesPerBuilding = 18;
