#include "game/actors/background_sprite.h"

#include <string>

#include "game/building/building_globals.h"
#include "game/building/tile_maps.h"
#include "game/main_loop/game_data_dir.h"

TSpriteSetup TBackGroundSprite::Setup() {
  TSpriteSetup Settings;
  Settings.FileName = GameDataDir + "background.abk";
  Settings.Text = std::string(BackGroundMap);
  Settings.Columns = 52;
  Settings.CellWidth = 16;
  Settings.CellHeight = 16;
  Settings.Transparent = false;
  Settings.X = 0;
  Settings.Y = 0;
  Settings.Z = 0;
  // The elevator and its doors, built after the background, read ScrollX when
  // they are made.
  ScrollX = Settings.X;
  return Settings;
}

TBackGroundSprite::TBackGroundSprite() : TSprite(Setup()) {}

void TBackGroundSprite::Move() { X = ScrollX; }
