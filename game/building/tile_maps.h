#pragma once

#include <string_view>

// The building's tile maps: 16 rows of 52 cells of 16 by 16 pixels, top row
// first, with nothing between the rows (832 characters each).
extern const std::string_view BackGroundMap;
extern const std::string_view ForeGroundMap;
