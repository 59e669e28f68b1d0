#pragma once

#include <array>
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
