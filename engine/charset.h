#pragma once

#include <string_view>

// The cell alphabet: the character at position k names cell k of a bank picture.
// One byte per character, Latin-1 (the degree sign is byte 176).
inline constexpr std::string_view Charset =
    " 0123456789abcdefghijklmnopqrstuvwxyz!?.ABCDEFGHIJKLMNOPQRSTUVWXYZ:,'\"()*/\\-+@\xB0=|";

// The cell a character names, or -1 for a character outside the alphabet.
int CellIndexOf(char Character);
