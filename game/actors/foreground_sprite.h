#pragma once

#include "engine/sprite.h"

// The building's tile foreground, drawn in front of the actors; it follows the
// sprite whose ID is "BackGround".
class TForeGroundSprite : public TSprite {
 public:
  TForeGroundSprite();

  const char* ClassName() const override { return "TForeGroundSprite"; }
  void Move() override;

 private:
  static TSpriteSetup Setup();
};
