#include "game/actors/background_sprite.h"

#include <string>

#include "game/building/building_globals.h"
#include "game/building/tile_maps.h"
#include "game/main_loop/game_data_dir.h"

TSpriteSetup TBackGroundSprite::Setup() {
  // A new building starts unscrolled. The elevator and its doors, built after the
  // background, read ScrollX when they are made.
  ScrollX = 0;
  return TSpriteSetup{.FileName = GameDataDir + "background.abk",
                      .Text = std::string(BackGroundMap),
                      .Columns = 52,
                      .CellWidth = 16,
                      .CellHeight = 16};
}

TBackGroundSprite::TBackGroundSprite() : TSprite(Setup()) {}

void TBackGroundSprite::Move() { X = ScrollX; }
