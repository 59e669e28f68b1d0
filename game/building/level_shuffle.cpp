#include "game/building/level_shuffle.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/main_loop/random.h"

std::vector<std::string> ShuffleLines(std::vector<std::string> Lines, std::size_t Count) {
  Count = std::min(Count, Lines.size());
  std::vector<std::string> Shuffled;
  Shuffled.reserve(Count);
  // Where the lines picked so far stood in Lines, in ascending order.
  std::vector<std::size_t> Taken;
  Taken.reserve(Count);
  for (std::size_t Left = Lines.size(); Shuffled.size() < Count; --Left) {
    Randomize();
    std::size_t Index = Random(static_cast<uint32_t>(Left));
    // The lines left keep their file order: step over those already taken.
    auto Place = Taken.begin();
    for (; Place != Taken.end() && *Place <= Index; ++Place) ++Index;
    Taken.insert(Place, Index);
    Shuffled.push_back(std::move(Lines[Index]));
  }
  SkipRandomizedDraws(Lines.size() - Count);
  return Shuffled;
}
