#include "game/main_loop/random.h"

#include <random>

#include "platform/tick_count.h"

namespace {

std::mt19937& Generator() {
  static std::mt19937 Twister;
  return Twister;
}

}  // namespace

void RandomSeed(uint32_t Seed) { Generator().seed(Seed); }

void Randomize() { RandomSeed(GetTickCount()); }

uint32_t Random(uint32_t N) { return static_cast<uint32_t>((uint64_t{Generator()()} * N) >> 32); }
