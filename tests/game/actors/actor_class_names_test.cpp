/*
 * Builds one sprite of each actor class in a table and compares its ClassName() with a literal
 * name. The picture banks are written to the test's game data first, then the loop runs each row's
 * maker and drops the sprite again. A renamed class fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "game/actors/ascensore.h"
#include "game/actors/background_sprite.h"
#include "game/actors/enemy_sprite.h"
#include "game/actors/foreground_sprite.h"
#include "game/actors/porta.h"
#include "game/actors/porta_ascensore.h"
#include "game/actors/text_screen.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"

namespace {

class ActorClassNamesTest : public EngineTest {};

// The collision search picks its candidates by these exact names.
TEST_F(ActorClassNamesTest, EachActorNamesItsOwnClass) {
  // The banks must be there before a maker runs: TAscensore, for one, throws BankError without its
  // own.
  WriteSolidCellsBank("background.abk", 16, 16, CellColours(15));
  WriteSolidCellsBank("foreground.abk", 16, 16, CellColours(15));
  WriteSolidCellsBank("char16x16.abk", 16, 16, CellColours(81));
  WriteSolidCellsBank("porta0.abk", 32, 48, CellColours(2));
  WriteSolidCellsBank("ascensore.abk", 64, 64, CellColours(1));
  WriteSolidCellsBank("porta_ascensore.abk", 64, 64, CellColours(3));
  WriteSolidCellsBank("omino_nero.abk", 32, 32, CellColours(8));
  // Make is a function, not a finished sprite, so nothing is built until the loop calls it.
  struct Row {
    std::string Expected;
    std::function<std::unique_ptr<TSprite>()> Make;
  };
  const Row Table[] = {
      {"TBackGroundSprite", [] { return std::make_unique<TBackGroundSprite>(); }},
      {"TForeGroundSprite", [] { return std::make_unique<TForeGroundSprite>(); }},
      {"TTextScreen", [] { return std::make_unique<TTextScreen>(); }},
      {"TPorta", [] { return std::make_unique<TPorta>("true", 48, 32); }},
      {"TAscensore", [] { return std::make_unique<TAscensore>(); }},
      {"TPortaAscensore", [] { return std::make_unique<TPortaAscensore>(16); }},
      {"TEnemySprite", [] { return std::make_unique<TEnemySprite>("omino_nero.abk", 100, 208); }},
  };
  // The temporary sprite lives until the comparison is done. The call goes through a TSprite
  // pointer, so it is the override that answers.
  for (const Row& R : Table) EXPECT_EQ(R.Make()->ClassName(), R.Expected);
}

}  // namespace
