#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sprite.h"

// The introduction screen: ten lines of 16 by 16 letters over the whole play area, the
// last score and the best score among them; the space bar starts a new game.
class TIntro : public TSprite {
 public:
  TIntro();

  const char* ClassName() const override { return "TIntro"; }
  void Move() override;

  // The place in Text of the cell at Column, Row.
  int32_t CellIndex(int32_t Column, int32_t Row) const;

  // The plain texts of the ten lines.
  std::array<std::string, 10> Lines;

 private:
  static TSpriteSetup Setup();
};

// Writes Piece over Text's characters from index N (0-based) on, in place. A piece that
// runs past the end lengthens the text; a text shorter than N is kept whole, with Piece
// after it.
void Overwrite(std::string& Text, const std::string& Piece, std::size_t N);
