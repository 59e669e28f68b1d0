// The whole game for a long run under random keys: logo, introduction, buildings, doors whose
// programs end at once, deaths, game over and new games, through the real main-loop pass, in
// full screen, where each door's program also leaves and sets the video mode again.

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/music.h"
#include "engine/sprite_engine.h"
#include "game/building_globals.h"
#include "game/enemy_sprite.h"
#include "game/game_state.h"
#include "game/player_sprite.h"
#include "game/porta.h"
#include "game/settings.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_game.h"

namespace {

constexpr int64_t Frames = 200000;
constexpr int64_t SettledFrames = 10000;
constexpr int64_t MiB = 1024 * 1024;
constexpr uint32_t Seed = 20240611;
constexpr int DoorLines = 20;

// The most sprites a frame holds: a building's 29, the successor that a falling player appends
// in the frame it leaves the screen, and the full-screen frame that a door's program appends
// on its return. The logo (3) and introduction (1) screens hold fewer.
constexpr int32_t MaxSprites = 29 + 1 + 1;

int64_t ResidentBytes() {
  std::ifstream Statm("/proc/self/statm");
  int64_t Size = 0;
  int64_t Resident = 0;
  Statm >> Size >> Resident;
  return Resident * sysconf(_SC_PAGESIZE);
}

const char* StateName(TGameState State) {
  switch (State) {
    case gsLogo:
      return "gsLogo";
    case gsIntro:
      return "gsIntro";
    case gsNewGame:
      return "gsNewGame";
    case gsBuildLevel:
      return "gsBuildLevel";
    case gsRunning:
      return "gsRunning";
  }
  return "?";
}

bool IsA(const TSprite* Sprite, const char* ClassName) {
  return std::string(Sprite->ClassName()) == ClassName;
}

// Random keys alone lose a game's five lives long before the 18 doors of a building are open.
// So for random stretches a guide takes the arrows and the up arrow: it walks to the nearest
// closed door of the player's floor, where the random space bar opens it, or to the elevator
// when the floor has none left, and jumps an enemy that comes head-on.
class Guide {
 public:
  explicit Guide(uint32_t Seed) : Generator(Seed) {}

  void Act() {
    if (--PassesLeft <= 0) {
      On = std::bernoulli_distribution(GuidedShare)(Generator);
      PassesLeft = std::uniform_int_distribution<int>(1, LongestStretch)(Generator);
    }
    if (!On || GameState != gsRunning) return;
    const TPlayerSprite* Player = FindPlayer();
    if (!Player || Player->Dying || InLift) return;

    int Heading = Player->Direction;
    const double Way = WayToGo(*Player);
    // No turn in the air: the player would land on an enemy it has just jumped.
    if (Way != 0 && !Player->Jumping) Heading = Way > 0 ? 1 : -1;
    Uint8* Keys = SDL_GetKeyState(nullptr);
    Keys[SDLK_UP] = 0;
    if (const TEnemySprite* Enemy = EnemyOnFloor(*Player)) {
      const double Gap = Enemy->X - Player->X;  // above 0: the enemy is to the right
      const bool Coming = Gap * Enemy->Direction < 0;
      const bool TooCloseToJump = std::abs(Gap) < JumpGap;
      if (Heading != Player->Direction && Coming && Gap * Heading > 0 && TooCloseToJump) {
        Heading = Player->Direction;
      }
      // Started at this gap, the jump is at its height while the two pass.
      const bool HeadOn = Coming && Gap * Heading > 0;
      Keys[SDLK_UP] = HeadOn && !TooCloseToJump && std::abs(Gap) <= JumpGap + JumpWindow;
    }
    Keys[SDLK_LEFT] = Heading < 0;
    Keys[SDLK_RIGHT] = Heading > 0;
  }

 private:
  static constexpr double GuidedShare = 0.9;
  static constexpr int LongestStretch = 2000;
  static constexpr double JumpGap = 88;
  static constexpr double JumpWindow = 8;
  // The cabin stands under a player in the scroll band at this scroll.
  static constexpr double ElevatorScrollX = -272;

  // 0 for the top floor, 1 and 2 below, from the player's y or an enemy's.
  static double FloorOf(double Y) { return std::round((Y - 46) / 80); }

  static const TPlayerSprite* FindPlayer() {
    const TPlayerSprite* Player = nullptr;
    for (int32_t i = 0; i < Engine->Count; ++i) {
      const TSprite* Sprite = Engine->List->GetSprite(i);
      if (IsA(Sprite, "TPlayerSprite")) Player = static_cast<const TPlayerSprite*>(Sprite);
    }
    return Player;
  }

  // Pixels to the nearest closed door of the player's floor, or to the elevator.
  static double WayToGo(const TPlayerSprite& Player) {
    std::optional<double> Nearest;
    for (int32_t i = 0; i < Engine->Count; ++i) {
      const TSprite* Sprite = Engine->List->GetSprite(i);
      if (!IsA(Sprite, "TPorta") || static_cast<const TPorta*>(Sprite)->Opened) continue;
      // A door stands 14 pixels above the feet of a player on its floor.
      if (FloorOf(Sprite->Y + 14) != FloorOf(Player.Y)) continue;
      const double Way = Sprite->X - Player.X;
      if (!Nearest || std::abs(Way) < std::abs(*Nearest)) Nearest = Way;
    }
    // Walking right scrolls the building left.
    return Nearest.value_or(ScrollX - ElevatorScrollX);
  }

  static const TEnemySprite* EnemyOnFloor(const TPlayerSprite& Player) {
    for (int32_t i = 0; i < Engine->Count; ++i) {
      const TSprite* Sprite = Engine->List->GetSprite(i);
      // An enemy walks 2 pixels lower than a player on its floor.
      if (IsA(Sprite, "TEnemySprite") && FloorOf(Sprite->Y - 2) == FloorOf(Player.Y)) {
        return static_cast<const TEnemySprite*>(Sprite);
      }
    }
    return nullptr;
  }

  std::mt19937 Generator;
  bool On = false;
  int PassesLeft = 0;
};

}  // namespace

TEST(Soak, TwoHundredThousandFramesAlongTheWholeRoad) {
  GameFolder Folder(SNORL_PROGRAM_DIR, TSettings{1, 16, 0}, DoorLines);
  MusicEnabled = 0;
  StartHeadlessGame();
  RandomKeys Keys(Seed);
  Guide Player(Seed + 1);

  const auto Start = std::chrono::steady_clock::now();
  std::map<TGameState, int64_t> Passes;
  int64_t EngineFrames = 0;
  int64_t DoorsOpened = 0;
  int64_t LivesLost = 0;
  int64_t GamesOver = 0;
  int64_t SettledResident = 0;
  int32_t MostSprites = 0;
  int32_t FewestSprites = MaxSprites;
  while (EngineFrames < Frames) {
    Keys.Press();
    Player.Act();
    const TGameState Before = GameState;
    const int32_t LivesBefore = Lives;
    const int8_t DoorsBefore = DoorsLeft;
    RunPass();
    ++Passes[Before];
    if (Before != gsRunning) continue;
    ++EngineFrames;
    if (DoorsLeft < DoorsBefore) DoorsOpened += DoorsBefore - DoorsLeft;
    if (Lives < LivesBefore) ++LivesLost;
    if (Lives == 0 && LivesBefore > 0) ++GamesOver;
    MostSprites = std::max(MostSprites, Engine->Count);
    FewestSprites = std::min(FewestSprites, Engine->Count);
    if (EngineFrames == SettledFrames) SettledResident = ResidentBytes();
  }
  const int64_t FinalResident = ResidentBytes();
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

  std::cout << EngineFrames << " frames in " << Seconds << " s: " << DoorsOpened
            << " doors opened, " << LivesLost << " lives lost, " << GamesOver
            << " games over; sprites " << FewestSprites << " to " << MostSprites << "; resident "
            << SettledResident / 1024 << " KiB after " << SettledFrames << " frames, "
            << FinalResident / 1024 << " KiB at the end\n";
  for (const TGameState State : {gsLogo, gsIntro, gsNewGame, gsBuildLevel, gsRunning}) {
    std::cout << "  " << StateName(State) << ": " << Passes[State] << " passes\n";
    EXPECT_GT(Passes[State], 0) << StateName(State) << " never reached";
  }
  EXPECT_GE(FewestSprites, 0);
  EXPECT_LE(MostSprites, MaxSprites);
  EXPECT_LE(FinalResident - SettledResident, MiB);
  EndHeadlessGame();
}
