#include "game/actors/foreground_sprite.h"

#include <cstdint>
#include <string>

#include "engine/sprite_engine.h"
#include "game/building/tile_maps.h"
#include "game/main_loop/game_data_dir.h"

TSpriteSetup TForeGroundSprite::Setup() {
  TSpriteSetup Settings;
  Settings.FileName = GameDataDir + "foreground.abk";
  Settings.Text = std::string(ForeGroundMap);
  Settings.Columns = 52;
  Settings.CellWidth = 16;
  Settings.CellHeight = 16;
  Settings.Transparent = true;
  Settings.X = 0;
  Settings.Y = 0;
  Settings.Z = 80;
  return Settings;
}

TForeGroundSprite::TForeGroundSprite() : TSprite(Setup()) {}

void TForeGroundSprite::Move() {
  // Without a background the layer stays where it is.
  const int32_t Index = Engine->FindSprite("BackGround");
  if (Index >= 0) X = Engine->List->GetSprite(Index)->X;
}
