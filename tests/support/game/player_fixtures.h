#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"
#include "game/actors/enemy_sprite.h"
#include "game/actors/player_sprite.h"
#include "game/building/building_globals.h"
#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "game/records/settings.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/game/actor_fixtures.h"
#include "tests/support/game/game_globals.h"
#include "tests/support/game/screen_fixtures.h"
#include "tests/support/platform/door_recorder.h"
#include "tests/support/platform/temp_dir.h"

// Fixtures of the building and its player: every bank at its real cell size, a
// sound in each slot the game loads, and the game's globals put back afterwards.

inline constexpr uint32_t PlayerColour = 0x30C030;

// The banks of the building, the player and the full-screen frame, in gamedata/.
inline void WriteBuildingBanks() {
  WriteSolidCellsBank("Snorl_wumple.abk", 32, 34, std::vector<uint32_t>(8, PlayerColour));
  for (int Floor = 0; Floor < 3; ++Floor) {
    WriteSolidCellsBank("porta" + std::to_string(Floor) + ".abk", 32, 48, CellColours(2));
  }
  WriteSolidCellsBank("ascensore.abk", 64, 64, {0x808080});
  WriteSolidCellsBank("porta_ascensore.abk", 64, 64, CellColours(3));
  for (const char* Enemy : {"omino_bianco.abk", "carrello.abk", "omino_nero.abk"}) {
    WriteSolidCellsBank(Enemy, 32, 32, CellColours(7));
  }
  WriteSolidCellsBank("background.abk", 16, 16, CellColours(15));
  WriteSolidCellsBank("foreground.abk", 16, 16, CellColours(15));
  WriteFontBank();
  WriteBorderBank();
}

// The slots the game loads, each with a sound of its own.
inline constexpr int8_t GameSoundSlots[] = {0, 1, 2, 3, 4, 13};

inline void LoadGameSounds() {
  for (const int8_t Slot : GameSoundSlots) {
    const std::string Path = "gamedata/sound" + std::to_string(Slot) + ".wav";
    WriteWaveFile(Path, 1);
    Engine->LoadSound(Slot, Path);
  }
}

// The slots played since the engine's channel counter stood at Before, in the
// order they were played: each channel keeps the last sound played on it.
inline std::vector<int> SlotsPlayedSince(int8_t Before) {
  std::vector<int> Slots;
  for (int Channel = Before; Channel != Engine->Channel; Channel = (Channel + 1) % 8) {
    const Mix_Chunk* Chunk = Mix_GetChunk(Channel);
    int Slot = -1;
    for (std::size_t k = 0; k < Engine->Sounds.size(); ++k) {
      if (Chunk && Engine->Sounds[k].get() == Chunk) Slot = static_cast<int>(k);
    }
    Slots.push_back(Slot);
  }
  return Slots;
}

// SDL's key-state array, as the player reads it.
inline Uint8* KeyState() { return SDL_GetKeyState(nullptr); }

// An enemy that goes where the test puts it instead of walking its floor.
class TPlacedEnemy : public TEnemySprite {
 public:
  explicit TPlacedEnemy(std::function<void(TPlacedEnemy&)> Place)
      : TEnemySprite("carrello.abk", -1000, 128), OnMove(std::move(Place)) {}
  void Move() override { OnMove(*this); }

 private:
  std::function<void(TPlacedEnemy&)> OnMove;
};

// The engine on a 320 by 256 window with the building's banks and the game's
// sounds; the game's globals as at the start of a building.
class PlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    ResetGameGlobals();
    EngineTest::SetUp();
    WriteBuildingBanks();
    LoadGameSounds();
    GameState = gsRunning;
    Settings = TSettings{0, 16, 0};
  }
  // The game's reset ends the engine and SDL as well.
  void TearDown() override { ResetGameGlobals(); }

  // The 640 by 480 full screen as the game's start-up leaves it, at Depth bits.
  void OpenGameFullScreen(int Depth) {
    OpenScreen(640, 480, Depth, SDL_FULLSCREEN);
    LoadGameSounds();
    ScreenOffsetX = 160;
    ScreenOffsetY = 112;
    VideoFlags = SDL_FULLSCREEN;
    Settings.ColorDepth = static_cast<uint8_t>(Depth);
  }

  TPlayerSprite* AddPlayer(double X, double Y) {
    return static_cast<TPlayerSprite*>(Engine->AddSprite(
        std::make_unique<TPlayerSprite>(X, Y), ZeroPad(Engine->Count, 2) + "PlayerSprite"));
  }

  // What the door recorder wrote; empty when it never ran.
  std::string RecorderLog() const { return Recorder.Log(); }

  DoorRecorderLog Recorder{Folder.File("recorder.log")};
};
