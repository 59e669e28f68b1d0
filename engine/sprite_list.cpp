#include "engine/sprite_list.h"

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
  // In place and stable, over a list of about thirty sprites that is nearly in
  // order already (creation order is mostly depth order), twice every frame:
  // an insertion sort, which allocates nothing.
  for (std::size_t i = 1; i < Items.size(); ++i) {
    std::unique_ptr<TSprite> Moving = std::move(Items[i]);
    std::size_t j = i;
    for (; j > 0 && Compare(*Items[j - 1], *Moving) > 0; --j) Items[j] = std::move(Items[j - 1]);
    Items[j] = std::move(Moving);
  }
}

int CompareZ(const TSprite& A, const TSprite& B) { return A.Z > B.Z ? 1 : A.Z < B.Z ? -1 : 0; }

int CompareSerial(const TSprite& A, const TSprite& B) {
  return A.Serial > B.Serial ? 1 : A.Serial < B.Serial ? -1 : 0;
}
