/*
 * Builds a sprite's ID from a zero-padded engine number and Kind. The number is read before
 * AddSprite runs, so it is the one from before this adding.
 */
#include "game/main_loop/sprite_ids.h"

#include <string>
#include <utility>

#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"

void AddWithIndexID(std::unique_ptr<TSprite> Sprite, const char* Kind) {
  std::string SpriteID = ZeroPad(Engine->Count, 2) + Kind;
  Engine->AddSprite(std::move(Sprite), std::move(SpriteID));
}

void AddWithSerialID(std::unique_ptr<TSprite> Sprite, const char* Kind) {
  std::string SpriteID = ZeroPad(Engine->NextSerial, 4) + Kind;
  Engine->AddSprite(std::move(Sprite), std::move(SpriteID));
}
