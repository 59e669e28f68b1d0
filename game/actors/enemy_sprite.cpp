#include "game/actors/enemy_sprite.h"

#include "game/building/building_globals.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/random.h"

namespace {

// Animation 0, the one every enemy starts with.
constexpr int8_t WalkRight = 0;
constexpr int8_t WalkLeft = 1;
// The play area's width plus an enemy's: the shift that brings an enemy gone
// out of sight at one edge back in at the other.
constexpr double Lap = 320 + 32;

}  // namespace

int8_t TEnemySprite::DrawDirection() {
  int8_t Drawn;
  do {
    Drawn = static_cast<int8_t>(static_cast<int32_t>(Random(3)) - 1);
  } while (Drawn == 0);
  return Drawn;
}

TSpriteSetup TEnemySprite::Setup(const std::string& BankFile, double EnemyX, double EnemyY) {
  return TSpriteSetup{.FileName = GameDataDir + BankFile,
                      .Text = " ",
                      .CellWidth = 32,
                      .CellHeight = 32,
                      .Transparent = true,
                      .X = EnemyX,
                      .Y = EnemyY,
                      .Z = 40};
}

TEnemySprite::TEnemySprite(const std::string& BankFile, double EnemyX, double EnemyY)
    : TEnemySprite(DrawDirection(), BankFile, EnemyX, EnemyY) {}

TEnemySprite::TEnemySprite(int8_t StartDirection, const std::string& BankFile, double EnemyX,
                           double EnemyY)
    : TSprite(Setup(BankFile, EnemyX, EnemyY)), MapX(EnemyX), Direction(StartDirection) {
  FrameDelay = 5;
  // Cells 0 to 3 walking right; 7 down to 4 walking left.
  Anims[WalkRight] = MakeAnim({" ", "0", "1", "2"}, true, 0);
  Anims[WalkLeft] = MakeAnim({"6", "5", "4", "3"}, true, 0);
}

void TEnemySprite::Move() {
  MapX = MapX + Direction;
  // Just beyond either end of the building, out of sight: it reaches an end
  // only while that end lies at the edge of the play area.
  if (MapX <= -32 || MapX >= 832) Direction = static_cast<int8_t>(-Direction);
  // Frame is kept: a turn goes on at the same step of the other walk.
  AnimIndex = Direction == 1 ? WalkRight : WalkLeft;
  // X is still where the enemy was drawn in the previous frame.
  if (X > 320) MapX = MapX - Lap;
  if (X < -32) MapX = MapX + Lap;
  X = ScrollX + MapX;
  TSprite::Move();
}
