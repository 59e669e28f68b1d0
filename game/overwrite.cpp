/*
 * Overwrites with a single replace, its start clamped because replace throws beyond the end.
 */
#include "game/overwrite.h"

#include <algorithm>

void Overwrite(std::string& Text, const std::string& Piece, std::size_t N) {
  Text.replace(std::min(N, Text.size()), Piece.size(), Piece);
}
