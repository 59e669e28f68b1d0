#pragma once

#include "engine/sprite.h"

// A lift door in front of the shaft on one floor: it opens when the cabin
// arrives at its floor and closes when the cabin leaves. Animation 1 opens,
// animation 2 closes; each rests on its last frame.
class TPortaAscensore : public TSprite {
 public:
  // DoorY is the cabin's stop on this floor: 16, 96 or 176.
  explicit TPortaAscensore(double DoorY);

  const char* ClassName() const override { return "TPortaAscensore"; }
  void Move() override;

 private:
  static TSpriteSetup Setup(double DoorY);
};
