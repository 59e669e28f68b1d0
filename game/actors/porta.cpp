#include "game/actors/porta.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/building/building_globals.h"
#include "game/main_loop/game_data_dir.h"

namespace {

// Each floor's doors have their own bank, chosen on the exact y.
std::string BankForFloor(double DoorY) {
  if (DoorY == 32) return "porta0.abk";
  if (DoorY == 112) return "porta1.abk";
  if (DoorY == 192) return "porta2.abk";
  std::ostringstream Message;
  Message << "no door bank for y " << DoorY << " (doors stand at y 32, 112 or 192)";
  throw std::invalid_argument(Message.str());
}

}  // namespace

TSpriteSetup TPorta::Setup(double DoorX, double DoorY) {
  return TSpriteSetup{.FileName = GameDataDir + BankForFloor(DoorY),
                      .Text = " ",
                      .CellWidth = 32,
                      .CellHeight = 48,
                      .X = DoorX,
                      .Y = DoorY,
                      .Z = 10};
}

TPorta::TPorta(std::string DoorCommand, double DoorX, double DoorY)
    : TSprite(Setup(DoorX, DoorY)), MapX(DoorX), Command(std::move(DoorCommand)) {
  FrameDelay = 5;
  // Closed, cell 0; open, cell 1.
  Anims[0] = MakeAnim({" "}, false, 0);
  Anims[1] = MakeAnim({"0"}, false, 0);
}

void TPorta::Move() {
  // Not rounded: the player finds the door it stands at by exact equality of x.
  X = ScrollX + MapX;
  if (Opened && AnimIndex == 0) AnimIndex = 1;
  TSprite::Move();
}
