#pragma once

#include "engine/sprite.h"

// The building's tile background, drawn behind everything; it follows ScrollX.
class TBackGroundSprite : public TSprite {
 public:
  // Resets ScrollX to 0 for the new building, before the bank is loaded.
  TBackGroundSprite();

  const char* ClassName() const override { return "TBackGroundSprite"; }
  void Move() override;

 private:
  static TSpriteSetup Setup();
};
