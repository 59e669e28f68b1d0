#include "game/actors/ascensore.h"

#include "game/building/building_globals.h"
#include "game/main_loop/game_data_dir.h"

namespace {

// Frames counted at a stop before the cabin moves on: it stands the frame of
// its arrival and 250 more.
constexpr int32_t StopFrames = 250;

}  // namespace

TSpriteSetup TAscensore::Setup() {
  TSpriteSetup Settings;
  Settings.FileName = GameDataDir + "ascensore.abk";
  Settings.Text = " ";
  Settings.Columns = 0;
  Settings.CellWidth = 64;
  Settings.CellHeight = 64;
  Settings.Transparent = true;
  Settings.X = ShaftX + ScrollX;
  Settings.Y = 0;
  Settings.Z = 20;
  LiftY = Settings.Y;
  return Settings;
}

TAscensore::TAscensore() : TSprite(Setup()) {
  Frame = 0;
  FrameTick = 0;
  AnimIndex = 0;
  FrameDelay = 5;
  Anims[0] = MakeAnim({" "}, false, 0);
}

void TAscensore::Move() {
  X = ShaftX + ScrollX;
  // Published before the step, so the lift doors and the player see the y at
  // which the cabin was drawn in the previous frame.
  LiftY = Y;
  // The turns overshoot the end stops by a pixel, to 177 and 15: the cabin then
  // passes 176 and 16 again without stopping, and those floors' doors, still
  // closing, do not open again.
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
