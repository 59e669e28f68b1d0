#include "game/building/building.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/actors/ascensore.h"
#include "game/actors/background_sprite.h"
#include "game/actors/enemy_sprite.h"
#include "game/actors/foreground_sprite.h"
#include "game/actors/player_sprite.h"
#include "game/actors/porta.h"
#include "game/actors/porta_ascensore.h"
#include "game/actors/text_screen.h"
#include "game/building/end_game.h"
#include "game/building/level_file.h"
#include "game/building/level_file_problem.h"
#include "game/building/level_shuffle.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/sprite_ids.h"

namespace {

constexpr int8_t DoorsPerBuilding = 18;

// Floor by floor from the top, each floor's left wing then its right wing, left
// to right: shuffled line k goes to the k-th door.
void AddDoors(const std::vector<std::string>& Shuffled) {
  std::size_t k = 0;
  for (int Floor = 0; Floor < 3; ++Floor) {
    const double DoorY = 32 + 80 * Floor;
    for (const double WingX : {48.0, 560.0}) {
      for (int Place = 0; Place < 3; ++Place) {
        AddWithIndexID(std::make_unique<TPorta>(Shuffled[k], WingX + 96 * Place, DoorY), "Porta");
        ++k;
      }
    }
  }
}

}  // namespace

void StartNewGame() {
  Score = 0;
  Lives = 5;
  DoorsLeft = DoorsPerBuilding;
  BuildLevel();
}

void BuildLevel() {
  DoorsLeft = DoorsPerBuilding;
  Engine->ClearSprites();
  // Resets ScrollX, which the elevator and its doors read when they are made.
  Engine->AddSprite(std::make_unique<TBackGroundSprite>(), "BackGround");
  TLevelFile Level = ReadLevelFile();
  if (Level.Status != TLevelFileStatus::Read) {
    // No half-built building is left to run behind the message.
    Engine->ClearSprites();
    // The game cannot go on: it ends as a lost one does, its best score saved
    // before the message waits for the user.
    EndGame();
    ReportLevelFileProblem(LevelFileProblem(Level));
    return;
  }
  AddDoors(ShuffleLines(std::move(Level.Lines), LinesPerBuilding));
  AddWithIndexID(std::make_unique<TAscensore>(), "Ascensore");
  for (const double StopY : {16.0, 96.0, 176.0}) {
    AddWithIndexID(std::make_unique<TPortaAscensore>(StopY), "PortaAscensore");
  }
  // Their directions come from the generator as the shuffle's last pick left it.
  AddWithIndexID(std::make_unique<TEnemySprite>("omino_bianco.abk", 0, 48), "Enemy");
  AddWithIndexID(std::make_unique<TEnemySprite>("carrello.abk", 200, 128), "Enemy");
  AddWithIndexID(std::make_unique<TEnemySprite>("omino_nero.abk", 100, 208), "Enemy");
  AddWithIndexID(std::make_unique<TForeGroundSprite>(), "ForeGround");
  AddWithIndexID(std::make_unique<TTextScreen>(), "Text");
  // Last in the list: it moves after every sprite it looks at.
  AddWithIndexID(std::make_unique<TPlayerSprite>(0, 126), "PlayerSprite");
  GameState = gsRunning;
}
