#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The building's order of the level file's lines, of which it returns the first Count (all of
// them when there are fewer). Each pick seeds the generator from the tick count anew and takes
// line Random(n) of the n lines left, so a shuffle that falls within one tick value takes the
// same relative place every time: near the start of what is left, file order; near the end, the
// reverse. Every line is picked, as the building needs for the generator it leaves behind, but
// only the first Count picks cost more than a read of the tick count.
std::vector<std::string> ShuffleLines(std::vector<std::string> Lines, std::size_t Count);
