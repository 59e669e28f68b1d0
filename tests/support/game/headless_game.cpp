#include "tests/support/game/headless_game.h"

#include <SDL/SDL.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/actors/enemy_sprite.h"
#include "game/actors/player_sprite.h"
#include "game/actors/porta.h"
#include "game/building/building_globals.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/init_game.h"
#include "platform/tick_count.h"
#include "tests/support/engine/sprites_of.h"

namespace {

// Each pass takes 10 ms of the fixed clocks: the shuffles see the tick count move on.
constexpr uint32_t PassMilliseconds = 10;
uint32_t Now = 0;

constexpr double GuidedShare = 0.9;
constexpr int LongestGuidedStretch = 2000;
// Started at this gap from an enemy coming head-on, a jump is at its height while the two pass.
constexpr double JumpGap = 88;
constexpr double JumpWindow = 8;
// The cabin stands under a player in the scroll band at this scroll.
constexpr double ElevatorScrollX = -272;

// 0 for the top floor, 1 and 2 below, from a player's y.
double FloorOf(double Y) { return std::round((Y - 46) / 80); }

const TPlayerSprite* FindPlayer() {
  const std::vector<TSprite*> Players = SpritesOf("TPlayerSprite");
  return Players.empty() ? nullptr : static_cast<const TPlayerSprite*>(Players.back());
}

// Pixels to the nearest closed door of the player's floor, or to the elevator.
double WayToGo(const TPlayerSprite& Player) {
  std::optional<double> Nearest;
  for (const TSprite* Sprite : SpritesOf("TPorta")) {
    if (static_cast<const TPorta*>(Sprite)->Opened) continue;
    // A door stands 14 pixels above the feet of a player on its floor.
    if (FloorOf(Sprite->Y + 14) != FloorOf(Player.Y)) continue;
    const double Way = Sprite->X - Player.X;
    if (!Nearest || std::abs(Way) < std::abs(*Nearest)) Nearest = Way;
  }
  // Walking right scrolls the building left.
  return Nearest.value_or(ScrollX - ElevatorScrollX);
}

const TEnemySprite* EnemyOnFloor(const TPlayerSprite& Player) {
  for (const TSprite* Sprite : SpritesOf("TEnemySprite")) {
    // An enemy walks 2 pixels lower than a player on its floor.
    if (FloorOf(Sprite->Y - 2) == FloorOf(Player.Y)) {
      return static_cast<const TEnemySprite*>(Sprite);
    }
  }
  return nullptr;
}

}  // namespace

void StartHeadlessGame() {
  Now = 0;
  SetTickSource([] { return Now; });
  SetFrameClock([] { return Now; });
  InitGame();
}

void RunPass() {
  MainLoopPass();
  FrameWaitTime();
  Now += PassMilliseconds;
}

RandomKeys::RandomKeys(uint32_t Seed)
    : Generator(Seed),
      Keys{
          {SDLK_SPACE, 100, 5}, {SDLK_UP, 1, 1000}, {SDLK_LEFT, 300, 600}, {SDLK_RIGHT, 300, 600}} {
}

void RandomKeys::Press() {
  Uint8* State = SDL_GetKeyState(nullptr);
  for (Key& K : Keys) {
    if (K.PassesLeft > 0) {
      --K.PassesLeft;
      continue;
    }
    K.Down = !K.Down;
    State[K.Code] = K.Down ? 1 : 0;
    K.PassesLeft =
        std::uniform_int_distribution<int>(1, K.Down ? K.LongestDown : K.LongestUp)(Generator);
  }
}

Guide::Guide(uint32_t Seed) : Generator(Seed) {}

void Guide::Act() {
  if (--PassesLeft <= 0) {
    On = std::bernoulli_distribution(GuidedShare)(Generator);
    PassesLeft = std::uniform_int_distribution<int>(1, LongestGuidedStretch)(Generator);
  }
  if (!On || GameState != gsRunning) return;
  const TPlayerSprite* Player = FindPlayer();
  if (!Player || Player->Dying || InLift) return;

  int Heading = Player->Direction;
  const double Way = WayToGo(*Player);
  // No turn in the air: the player would land on an enemy it has just jumped.
  if (Way != 0 && !Player->Jumping) Heading = Way > 0 ? 1 : -1;
  Uint8* KeyState = SDL_GetKeyState(nullptr);
  KeyState[SDLK_UP] = 0;
  if (const TEnemySprite* Enemy = EnemyOnFloor(*Player)) {
    const double Gap = Enemy->X - Player->X;  // above 0: the enemy is to the right
    const bool Coming = Gap * Enemy->Direction < 0;
    const bool TooCloseToJump = std::abs(Gap) < JumpGap;
    if (Heading != Player->Direction && Coming && Gap * Heading > 0 && TooCloseToJump) {
      Heading = Player->Direction;
    }
    const bool HeadOn = Coming && Gap * Heading > 0;
    KeyState[SDLK_UP] = HeadOn && !TooCloseToJump && std::abs(Gap) <= JumpGap + JumpWindow;
  }
  KeyState[SDLK_LEFT] = Heading < 0;
  KeyState[SDLK_RIGHT] = Heading > 0;
}
