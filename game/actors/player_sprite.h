#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "engine/sprite.h"

class TPorta;

// SDL's key-state array, fetched anew by the player at the start of every move.
extern Uint8* Keys;

// The player: always walking, turned by the arrow keys, jumping with the up
// arrow; the space bar boards the elevator or opens the door in front of it. It
// scrolls the building, keeps the score, and falls off the screen when an enemy
// touches it, to come back as a new player on the floor where it was hit.
class TPlayerSprite : public TSprite {
 public:
  // Clears InLift before the bank is loaded. The caller adds the sprite.
  TPlayerSprite(double PlayerX, double PlayerY);

  const char* ClassName() const override { return "TPlayerSprite"; }
  void Move() override;

  int32_t Direction = 1;
  bool Jumping = false;
  int8_t JumpTick = 0;
  double EntryLiftY = 0;
  bool Dying = false;
  double RespawnY = 0;
  int32_t Tick = 0;
  int32_t ExitWait = 0;

 private:
  static TSpriteSetup Setup(double PlayerX, double PlayerY);
  void Fall();
  void Ride();
  void Walk();
  void Step();
  void Jump();
  void UseSpaceBar();
  void OpenDoor(TPorta& Door);
  void MeetEnemies();
};
