#pragma once

#include <cstdint>
#include <string>

#include "engine/sprite.h"

// An enemy walking its floor at a pixel a frame. Out of sight on one side of
// the play area it comes back on the other; it turns only at the building's ends.
class TEnemySprite : public TSprite {
 public:
  // BankFile is the bank's name inside the data folder; X and Y the start in the
  // building. The start direction, left or right, comes from the game's random
  // generator as it stands: the enemy never seeds it.
  TEnemySprite(const std::string& BankFile, double EnemyX, double EnemyY);

  const char* ClassName() const override { return "TEnemySprite"; }
  void Move() override;

  double MapX = 0;
  int8_t Direction = 0;

 private:
  // The direction is drawn before the bank is loaded.
  TEnemySprite(int8_t StartDirection, const std::string& BankFile, double EnemyX, double EnemyY);
  static int8_t DrawDirection();
  static TSpriteSetup Setup(const std::string& BankFile, double EnemyX, double EnemyY);
};
