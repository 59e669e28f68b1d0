/*
 * Inverts the alphabet into a table at compile time, so a lookup is one array read.
 */
#include "engine/charset.h"

#include <array>

namespace {

constexpr std::array<signed char, 256> BuildCellTable() {
  std::array<signed char, 256> Table{};
  Table.fill(-1);
  for (std::size_t k = 0; k < Charset.size(); ++k) {
    // Unsigned, because byte 176 could otherwise be a negative index.
    Table[static_cast<unsigned char>(Charset[k])] = static_cast<signed char>(k);
  }
  return Table;
}

constexpr std::array<signed char, 256> CellTable = BuildCellTable();

}  // namespace

int CellIndexOf(char Character) { return CellTable[static_cast<unsigned char>(Character)]; }
