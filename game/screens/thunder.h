#pragma once

#include <cstdint>

#include "engine/sprite.h"

// The logo screen's lightning flash over the whole play area: a short animation that
// ends itself.
class TThunder : public TSprite {
 public:
  TThunder();

  const char* ClassName() const override { return "TThunder"; }
  void Move() override;

  // Frames since creation.
  uint8_t Tick = 0;

 private:
  static TSpriteSetup Setup();
};
