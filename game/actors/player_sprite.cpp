#include "game/actors/player_sprite.h"

#include <cmath>
#include <memory>

#include "engine/sprite_engine.h"
#include "game/actors/porta.h"
#include "game/building/building_globals.h"
#include "game/building/door_programs.h"
#include "game/building/end_game.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/screen_handover.h"
#include "game/main_loop/sprite_ids.h"
#include "game/screens/background640x480.h"

Uint8* Keys = nullptr;

namespace {

constexpr int8_t DeadSound = 0;
constexpr int8_t EndSound = 1;
constexpr int8_t DoorSound = 2;
constexpr int8_t StepSound = 3;

// Animation 0, the one every player starts with.
constexpr int8_t WalkRight = 0;
constexpr int8_t WalkLeft = 1;
constexpr int8_t StandRight = 2;
constexpr int8_t StandLeft = 3;

// The rise and the fall of a jump, one pixel a frame each.
constexpr int8_t JumpHalf = 46;
// Below the play area: the fall ends past it.
constexpr double FallEnd = 290;
constexpr int32_t FramesPerPoint = 50;
// The player steps out in the frame after this many at another floor's stop.
constexpr int32_t StepOutWait = 20;
// The cabin's x when the player stands inside it.
constexpr double CabinBoardingX = 112;

bool Down(SDLKey Key) { return Keys[Key] == 1; }

bool OnAFloor(double Y) { return Y == 46 || Y == 126 || Y == 206; }

bool AtACabinStop(double Y) { return Y == 16 || Y == 96 || Y == 176; }

// The floor of a contact at Y: N x 80 + 46, with N = (Y - 16) / 80 rounded to the
// nearest whole number and a half to the even one (the default rounding mode),
// so a player hit in a jump comes back on the floor it jumped from.
double FloorBelow(double Y) { return std::nearbyint((Y - 16) / 80) * 80 + 46; }

}  // namespace

TSpriteSetup TPlayerSprite::Setup(double PlayerX, double PlayerY) {
  // Every new player, a successor included, starts out of the elevator.
  InLift = false;
  return TSpriteSetup{.FileName = GameDataDir + "Snorl_wumple.abk",
                      .Text = " ",
                      .CellWidth = 32,
                      .CellHeight = 34,
                      .Transparent = true,
                      .X = PlayerX,
                      .Y = PlayerY,
                      .Z = 50};
}

TPlayerSprite::TPlayerSprite(double PlayerX, double PlayerY) : TSprite(Setup(PlayerX, PlayerY)) {
  FrameDelay = 5;
  // Each walk chains to the standing picture of its direction and back, once
  // the ride switches their loops.
  Anims[WalkRight] = MakeAnim({" ", "0", "1", "2"}, true, 0, true, StandRight);
  Anims[WalkLeft] = MakeAnim({"6", "5", "4", "3"}, true, 0, true, StandLeft);
  Anims[StandRight] = MakeAnim({"2"}, true, 0, true, WalkRight);
  Anims[StandLeft] = MakeAnim({"3"}, true, 0, true, WalkLeft);
}

void TPlayerSprite::Move() {
  Keys = SDL_GetKeyState(nullptr);
  // A 32-bit count that wraps, as the game's counters do.
  Tick = static_cast<int32_t>(static_cast<uint32_t>(Tick) + 1);
  if (Tick % FramesPerPoint == 0) ++Score;
  if (Dying) {
    Fall();
  } else if (InLift) {
    Ride();
  } else {
    Walk();
  }
  TSprite::Move();
  if (Frame == 3 && FrameTick == 0 && !Dying && !Jumping && !InLift) Engine->PlaySound(StepSound);
}

void TPlayerSprite::Fall() {
  Z = 99;
  Y = Y + 2;
  if (Y <= FallEnd) return;
  Lives = Lives - 1;
  if (Lives == 0) {
    EndGame();
    Engine->PlaySound(EndSound);
  } else {
    // Appended, so it is moved and drawn in this same frame.
    AddWithIndexID(std::make_unique<TPlayerSprite>(X, RespawnY), "PlayerSprite");
  }
  Kill();
}

void TPlayerSprite::Ride() {
  // The walk runs to the end of its cycle and rests on the standing picture.
  Anims[WalkRight].Loop = false;
  Anims[WalkLeft].Loop = false;
  Anims[StandRight].Loop = true;
  Anims[StandLeft].Loop = true;
  Y = LiftY + 30;
  Z = 25;
  if (!AtACabinStop(LiftY) || LiftY == EntryLiftY) return;
  ++ExitWait;
  if (ExitWait > StepOutWait) {
    ExitWait = 0;
    Anims[WalkRight].Loop = true;
    Anims[WalkLeft].Loop = true;
    Anims[StandRight].Loop = false;
    Anims[StandLeft].Loop = false;
    InLift = false;
    Z = 50;
  }
}

void TPlayerSprite::Walk() {
  if (Down(SDLK_UP) && !Jumping) Jumping = true;
  // Frame is kept: a turn shows the other walk at the same step.
  if (Down(SDLK_LEFT)) {
    Direction = -1;
    AnimIndex = WalkLeft;
  }
  if (Down(SDLK_RIGHT)) {
    Direction = 1;
    AnimIndex = WalkRight;
  }
  Step();
  Jump();
  if (Down(SDLK_SPACE)) UseSpaceBar();
  MeetEnemies();
}

void TPlayerSprite::Step() {
  // Outside the band from play-area x 128 to 160 the player walks; inside it the
  // building scrolls under it. On purpose, the scroll runs one pixel past
  // either end of the band, to 1 or -513, for one frame; the step after it sets
  // ScrollX back and moves the player on, with its building x kept.
  if (X + CellWidth < 160 + ScrollX || X > 640 + ScrollX) {
    X = X + Direction;
    if (X + CellWidth < 160 + ScrollX) ScrollX = 0;
    if (X > 640 + ScrollX) ScrollX = -512;
    if (X <= 0) X = 0;
    if (X >= 288) X = 288;
  } else {
    ScrollX = ScrollX - Direction;
  }
}

void TPlayerSprite::Jump() {
  if (!Jumping) return;
  ++JumpTick;
  if (JumpTick > JumpHalf) {
    Y = Y + 1;
  } else {
    Y = Y - 1;
  }
  if (JumpTick >= 2 * JumpHalf) {
    Jumping = false;
    JumpTick = 0;
  }
}

void TPlayerSprite::UseSpaceBar() {
  int32_t Index = 0;
  // Boarding leaves the key down: the door test below still sees it.
  if (Collide("TAscensore", true, Index)) {
    const TSprite* Cabin = Engine->List->GetSprite(Index);
    if (AtACabinStop(Cabin->Y) && Cabin->X == CabinBoardingX && OnAFloor(Y)) {
      InLift = true;
      EntryLiftY = Cabin->Y;
    }
  }
  if (Collide("TPorta", false, Index)) {
    // Found by its class name, so a TPorta.
    auto* Door = static_cast<TPorta*>(Engine->List->GetSprite(Index));
    if (Door->X == X && OnAFloor(Y)) {
      // Released until pressed again: the next door is not opened on the same press.
      Keys[SDLK_SPACE] = 0;
      if (!Door->Opened) OpenDoor(*Door);
    }
  }
}

void TPlayerSprite::OpenDoor(TPorta& Door) {
  Engine->PlaySound(DoorSound);
  Door.Opened = true;
  DoorsLeft = static_cast<int8_t>(DoorsLeft - 1);
  // The rest of the sequence and of the frame still runs; the next pass builds.
  if (DoorsLeft == 0) GameState = gsBuildLevel;
  // Whatever the program's fate, the door counts as opened.
  RunWithScreenHandedOver([&Door] { ExecAndWait(Door.Command, 1); }, TWindowReturn::SetAnew);
  if (VideoFlags != 0) {
    // Moved in this same frame: it draws the border on the new screen.
    AddFullScreenFrame();
  }
  Engine->PlaySound(EndSound);
}

void TPlayerSprite::MeetEnemies() {
  int32_t Index = 0;
  if (!Collide("TEnemySprite", true, Index)) return;
  // The fall begins in the next frame.
  Dying = true;
  Engine->PlaySound(DeadSound);
  RespawnY = FloorBelow(Y);
}
