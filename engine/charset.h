#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The cell alphabet: the character at position k names cell k of a bank picture.
// One byte per character, Latin-1 (the degree sign is byte 176).
inline constexpr std::string_view Charset =
    " 0123456789abcdefghijklmnopqrstuvwxyz!?.ABCDEFGHIJKLMNOPQRSTUVWXYZ:,'\"()*/\\-+@\xB0=|";

// Each byte's cell, built at compile time, so that the alphabet needs no library of its own:
// the engine and the build's data generator read the same table.
inline constexpr std::array<signed char, 256> CellTable = [] {
  std::array<signed char, 256> Table{};
  Table.fill(-1);
  for (std::size_t k = 0; k < Charset.size(); ++k) {
    Table[static_cast<unsigned char>(Charset[k])] = static_cast<signed char>(k);
  }
  return Table;
}();

// The cell a character names, or -1 for a character outside the alphabet.
constexpr int CellIndexOf(char Character) {
  return CellTable[static_cast<unsigned char>(Character)];
}
