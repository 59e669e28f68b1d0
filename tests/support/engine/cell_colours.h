#pragma once

#include <cstdint>
#include <vector>

// Colours for fixture banks of solid cells.

// A solid colour per cell, all distinct and none magenta, each exact in 5-6-5.
inline uint32_t CellColour(int Cell) {
  const uint32_t Red = static_cast<uint32_t>(Cell & 31) << 3;
  const uint32_t Green = static_cast<uint32_t>((Cell >> 5) + 1) << 2;
  return Red << 16 | Green << 8 | 0x18;
}

// Cell k filled with CellColour(k).
inline std::vector<uint32_t> CellColours(int Cells) {
  std::vector<uint32_t> Colours;
  for (int Cell = 0; Cell < Cells; ++Cell) Colours.push_back(CellColour(Cell));
  return Colours;
}
