#pragma once

#include <cstddef>
#include <string>

// Writes Piece over Text's characters from index N (0-based) on, in place. A piece that
// runs past the end lengthens the text; a text shorter than N is kept whole, with Piece
// after it.
void Overwrite(std::string& Text, const std::string& Piece, std::size_t N);
