#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"

// The sprites of exactly this class in the engine's list, in list order.
inline std::vector<TSprite*> SpritesOf(const char* ClassName) {
  std::vector<TSprite*> Found;
  for (int32_t i = 0; i < Engine->Count; ++i) {
    TSprite* Sprite = Engine->List->GetSprite(i);
    if (std::strcmp(Sprite->ClassName(), ClassName) == 0) Found.push_back(Sprite);
  }
  return Found;
}
