#pragma once

#include <string>

#include "engine/sprite.h"

// A door of the building, bound to one command line of the level file. Closed
// until the player opens it, open for the rest of the building.
class TPorta : public TSprite {
 public:
  // Y picks the floor's bank: 32, 112 or 192. Any other Y is refused with
  // std::invalid_argument before anything is loaded.
  TPorta(std::string DoorCommand, double DoorX, double DoorY);

  const char* ClassName() const override { return "TPorta"; }
  void Move() override;

  double MapX = 0;
  std::string Command;
  bool Opened = false;

 private:
  static TSpriteSetup Setup(double DoorX, double DoorY);
};
