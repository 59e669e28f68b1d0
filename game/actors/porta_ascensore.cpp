#include "game/actors/porta_ascensore.h"

#include <cstdint>

#include "engine/sprite_engine.h"
#include "game/actors/ascensore.h"
#include "game/building/building_globals.h"
#include "game/main_loop/game_data_dir.h"

namespace {

constexpr int8_t Opening = 1;
constexpr int8_t Closing = 2;
constexpr int8_t LastFrame = 2;
constexpr int8_t LiftSound = 4;

}  // namespace

TSpriteSetup TPortaAscensore::Setup(double DoorY) {
  return TSpriteSetup{.FileName = GameDataDir + "porta_ascensore.abk",
                      .Text = " ",
                      .CellWidth = 64,
                      .CellHeight = 64,
                      .Transparent = true,
                      .X = ShaftX + ScrollX,
                      .Y = DoorY,
                      .Z = 30};
}

// Made in the opening state: every lift door of a new building opens and
// closes once at the start, since the cabin starts at none of the floors.
TPortaAscensore::TPortaAscensore(double DoorY) : TSprite(Setup(DoorY)) {
  AnimIndex = Opening;
  FrameDelay = 5;
  // Cells 0, 1, 2 opening and 2, 1, 0 closing; each stays on its last picture.
  Anims[Opening] = MakeAnim({" ", "0", "1"}, true, LastFrame);
  Anims[Closing] = MakeAnim({"1", "0", " "}, true, LastFrame);
}

void TPortaAscensore::Move() {
  X = ShaftX + ScrollX;
  // A door looks at the cabin only once it rests open or closed, so an opening
  // or closing once started runs to its end. FrameTick runs on across the
  // switch: the first picture of a change shows for 1 to 5 frames.
  if (LiftY == Y) {
    if (Frame == LastFrame && AnimIndex == Closing) {
      Frame = 0;
      AnimIndex = Opening;
      if (InLift) Engine->PlaySound(LiftSound);
    }
  } else {
    if (Frame == LastFrame && AnimIndex == Opening) {
      Frame = 0;
      AnimIndex = Closing;
      if (InLift) Engine->PlaySound(LiftSound);
    }
  }
  TSprite::Move();
}
