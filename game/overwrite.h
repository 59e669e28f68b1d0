#pragma once

#include <cstddef>
#include <string>

// Text with Piece written over its characters from index N (0-based) on. A piece that
// runs past the end lengthens the text; a text shorter than N is kept whole, with Piece
// after it.
std::string Overwrite(const std::string& Text, const std::string& Piece, std::size_t N);
