#include "game/building/level_shuffle.h"

#include <cstdint>
#include <utility>

#include "game/main_loop/random.h"

std::vector<std::string> ShuffleLines(std::vector<std::string> Lines) {
  std::vector<std::string> Shuffled;
  Shuffled.reserve(Lines.size());
  while (!Lines.empty()) {
    Randomize();
    const uint32_t Pick = Random(static_cast<uint32_t>(Lines.size()));
    Shuffled.push_back(std::move(Lines[Pick]));
    Lines.erase(Lines.begin() + Pick);
  }
  return Shuffled;
}
