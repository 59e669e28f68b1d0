#pragma once

#include <cstdint>

#include "engine/sprite.h"

// The elevator shaft's building x: the cabin and its lift doors stand in it.
inline constexpr double ShaftX = 384;

// The elevator cabin: one pixel a frame up and down the shaft without end,
// standing 251 frames at each stop. Publishes its y in LiftY.
class TAscensore : public TSprite {
 public:
  // Sets LiftY to the cabin's start y, 0, before the bank is loaded.
  TAscensore();

  const char* ClassName() const override { return "TAscensore"; }
  void Move() override;

  bool GoingDown = true;
  int32_t Wait = 0;

 private:
  static TSpriteSetup Setup();
};
