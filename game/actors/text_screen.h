#pragma once

#include "engine/sprite.h"

// The score line at the top of the play area: "score 00000 lives 05".
class TTextScreen : public TSprite {
 public:
  // Starts from the current Score and Lives.
  TTextScreen();

  const char* ClassName() const override { return "TTextScreen"; }
  // Rebuilds the line from Score and Lives.
  void Move() override;

 private:
  static TSpriteSetup Setup();
};
