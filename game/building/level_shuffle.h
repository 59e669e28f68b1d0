#pragma once

#include <string>
#include <vector>

// The building's order of the level file's lines. Each pick seeds the generator
// from the tick count anew and takes line Random(n) of the n lines left, so a
// shuffle that falls within one tick value takes the same relative place every
// time: near the start of what is left, file order; near the end, the reverse.
std::vector<std::string> ShuffleLines(std::vector<std::string> Lines);
