#include "game/actors/ascensore.h"

#include "game/building/building_globals.h"
#include "game/main_loop/game_data_dir.h"

namespace {

// Frames counted at a stop before the cabin moves on: it stands the frame of
// its arrival and 250 more.
constexpr int32_t StopFrames = 250;
// Sixteen pixels above the top floor's stop.
constexpr double StartY = 0;

}  // namespace

TSpriteSetup TAscensore::Setup() {
  LiftY = StartY;
  return TSpriteSetup{.FileName = GameDataDir + "ascensore.abk",
                      .Text = " ",
                      .CellWidth = 64,
                      .CellHeight = 64,
                      .Transparent = true,
                      .X = ShaftX + ScrollX,
                      .Y = StartY,
                      .Z = 20};
}

TAscensore::TAscensore() : TSprite(Setup()) {
  FrameDelay = 5;
  Anims[0] = MakeAnim({" "}, false, 0);
}

void TAscensore::Move() {
  X = ShaftX + ScrollX;
  // Published before the step, so the lift doors and the player see the y at
  // which the cabin was drawn in the previous frame.
  LiftY = Y;
  // On purpose the turns overshoot the end stops by a pixel, to 177 and 15: the
  // cabin then passes 176 and 16 again without stopping, and those floors' doors,
  // still closing, do not open again.
  if (!GoingDown) {
    if (Y == 16 || Y == 96) {
      ++Wait;
      if (Wait > StopFrames) {
        Wait = 0;
        Y = Y - 1;
        if (Y <= 16) GoingDown = true;
      }
    } else {
      Y = Y - 1;
    }
  } else {
    if (Y == 96 || Y == 176) {
      ++Wait;
      if (Wait > StopFrames) {
        Wait = 0;
        Y = Y + 1;
        if (Y >= 176) GoingDown = false;
      }
    } else {
      Y = Y + 1;
    }
  }
  TSprite::Move();
}
