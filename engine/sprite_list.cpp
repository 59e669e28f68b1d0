#include "engine/sprite_list.h"

#include <algorithm>
#include <cassert>

TSprite* TSpriteList::GetSprite(int32_t Index) const {
  assert(Index >= 0 && Index < Length());
  return Items[static_cast<std::size_t>(Index)].get();
}

void TSpriteList::Add(std::unique_ptr<TSprite> Sprite) { Items.push_back(std::move(Sprite)); }

std::unique_ptr<TSprite> TSpriteList::Delete(int32_t Index) {
  assert(Index >= 0 && Index < Length());
  std::unique_ptr<TSprite> Sprite = std::move(Items[static_cast<std::size_t>(Index)]);
  Items.erase(Items.begin() + Index);
  return Sprite;
}

void TSpriteList::Sort(int (*Compare)(const TSprite&, const TSprite&)) {
  // Stable, so that sprites of equal depth always come out in the same order.
  std::stable_sort(Items.begin(), Items.end(),
                   [Compare](const std::unique_ptr<TSprite>& A, const std::unique_ptr<TSprite>& B) {
                     return Compare(*A, *B) < 0;
                   });
}

int CompareZ(const TSprite& A, const TSprite& B) { return A.Z > B.Z ? 1 : A.Z < B.Z ? -1 : 0; }

int CompareSerial(const TSprite& A, const TSprite& B) {
  return A.Serial > B.Serial ? 1 : A.Serial < B.Serial ? -1 : 0;
}
