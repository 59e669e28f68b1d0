#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Each actor class as the building makes it.
struct ActorClass {
  std::string Name;
  // Whether magenta is see-through in its picture.
  bool SeeThrough;
  std::function<std::unique_ptr<TSprite>()> Make;
};

const std::vector<ActorClass>& ActorClasses() {
  static const std::vector<ActorClass> Classes = {
      {"TBackGroundSprite", false, [] { return std::make_unique<TBackGroundSprite>(); }},
      {"TForeGroundSprite", true, [] { return std::make_unique<TForeGroundSprite>(); }},
      {"TTextScreen", true, [] { return std::make_unique<TTextScreen>(); }},
      {"TPorta", false, [] { return std::make_unique<TPorta>("true", 48, 32); }},
      {"TAscensore", true, [] { return std::make_unique<TAscensore>(); }},
      {"TPortaAscensore", true, [] { return std::make_unique<TPortaAscensore>(16); }},
      {"TEnemySprite", true,
       [] { return std::make_unique<TEnemySprite>("omino_nero.abk", 100, 208); }},
  };
  return Classes;
}

class ActorClassesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteSolidCellsBank("background.abk", 16, 16, CellColours(15));
    WriteSolidCellsBank("foreground.abk", 16, 16, CellColours(15));
    WriteSolidCellsBank("char16x16.abk", 16, 16, CellColours(81));
    WriteSolidCellsBank("porta0.abk", 32, 48, CellColours(2));
    WriteSolidCellsBank("ascensore.abk", 64, 64, CellColours(1));
    WriteSolidCellsBank("porta_ascensore.abk", 64, 64, CellColours(3));
    WriteSolidCellsBank("omino_nero.abk", 32, 32, CellColours(8));
  }
};

// The collision search picks its candidates by these exact names.
TEST_F(ActorClassesTest, EachActorNamesItsOwnClass) {
  for (const ActorClass& Class : ActorClasses()) EXPECT_EQ(Class.Make()->ClassName(), Class.Name);
}

// Magenta is see-through in the pictures drawn over others, and drawn as it is in the background
// and the doors, which cover what lies behind them. The game's own pictures hold no magenta where
// it would show, so only the picture's colour key tells.
TEST_F(ActorClassesTest, MagentaIsSeeThroughWhereTheBuildingShowsThrough) {
  for (const ActorClass& Class : ActorClasses()) {
    const std::unique_ptr<TSprite> Sprite = Class.Make();
    SDL_Surface* Image = Sprite->Image.get();
    EXPECT_EQ((Image->flags & SDL_SRCCOLORKEY) != 0, Class.SeeThrough) << Class.Name;
    if (Class.SeeThrough) {
      EXPECT_EQ(Image->format->colorkey, SDL_MapRGB(Image->format, 255, 0, 255)) << Class.Name;
    }
  }
}

}  // namespace
