#include "game/overwrite.h"

std::string Overwrite(const std::string& Text, const std::string& Piece, std::size_t N) {
  std::string Result = Text.substr(0, N);
  Result += Piece;
  const std::size_t After = N + Piece.size();
  if (After < Text.size()) Result += Text.substr(After);
  return Result;
}
