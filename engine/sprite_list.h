#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sprite.h"

// The sprites of the screen being shown. Between frames it is in creation
// order (ascending Serial); while a frame is drawn, in depth order.
class TSpriteList {
 public:
  TSprite* GetSprite(int32_t Index) const;
  void Add(std::unique_ptr<TSprite> Sprite);
  // Takes the sprite out; the later entries move up one place.
  std::unique_ptr<TSprite> Delete(int32_t Index);
  int32_t Length() const { return static_cast<int32_t>(Items.size()); }
  void Sort(int (*Compare)(const TSprite&, const TSprite&));

 private:
  std::vector<std::unique_ptr<TSprite>> Items;
};

int CompareZ(const TSprite& A, const TSprite& B);
int CompareSerial(const TSprite& A, const TSprite& B);
