/*
 * Lays ForeGroundMap out as a 52-column tile layer that copies its x from the background sprite
 * instead of reading ScrollX.
 */
#include "game/actors/foreground_sprite.h"

#include <cstdint>
#include <string>

#include "engine/sprite_engine.h"
#include "game/building/tile_maps.h"
#include "game/main_loop/game_data_dir.h"

TSpriteSetup TForeGroundSprite::Setup() {
  // Z 80 covers enemies at 40 and a walking player at 50; a dying player, at 99, falls in front.
  return TSpriteSetup{.FileName = GameDataDir + "foreground.abk",
                      .Text = std::string(ForeGroundMap),
                      .Columns = 52,
                      .CellWidth = 16,
                      .CellHeight = 16,
                      .Transparent = true,
                      .Z = 80};
}

TForeGroundSprite::TForeGroundSprite() : TSprite(Setup()) {}

void TForeGroundSprite::Move() {
  // Without a background the layer stays where it is.
  const int32_t Index = Engine->FindSprite("BackGround");
  // Were the background moved after this layer, the copied X would lag a frame while scrolling.
  if (Index >= 0) X = Engine->List->GetSprite(Index)->X;
}
