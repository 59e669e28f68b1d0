#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "game/actors/background_sprite.h"
#include "game/actors/foreground_sprite.h"
#include "game/actors/porta.h"
#include "game/actors/text_screen.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"

namespace {

class SeeThroughTest : public EngineTest {};

// Magenta is see-through in the layers drawn over others, and drawn as it is in those that cover
// what lies behind. The game's own pictures hold no magenta where it would show, so only the
// picture's colour key tells.
TEST_F(SeeThroughTest, MagentaIsSeeThroughOnlyWhereTheBuildingShowsThrough) {
  WriteSolidCellsBank("background.abk", 16, 16, CellColours(15));
  WriteSolidCellsBank("foreground.abk", 16, 16, CellColours(15));
  WriteSolidCellsBank("char16x16.abk", 16, 16, CellColours(81));
  WriteSolidCellsBank("porta0.abk", 32, 48, CellColours(2));
  struct Row {
    const char* Name;
    bool SeeThrough;
    std::function<std::unique_ptr<TSprite>()> Make;
  };
  const Row Rows[] = {
      {"tile background", false, [] { return std::make_unique<TBackGroundSprite>(); }},
      {"tile foreground", true, [] { return std::make_unique<TForeGroundSprite>(); }},
      {"score line", true, [] { return std::make_unique<TTextScreen>(); }},
      {"door", false, [] { return std::make_unique<TPorta>("true", 48, 32); }},
  };
  for (const Row& R : Rows) {
    const std::unique_ptr<TSprite> Sprite = R.Make();
    SDL_Surface* Image = Sprite->Image.get();
    EXPECT_EQ((Image->flags & SDL_SRCCOLORKEY) != 0, R.SeeThrough) << R.Name;
    if (R.SeeThrough) {
      EXPECT_EQ(Image->format->colorkey, SDL_MapRGB(Image->format, 255, 0, 255)) << R.Name;
    }
  }
}

}  // namespace
