/*
 * Keeps a single Mersenne Twister in a function-local static, so that seeding and drawing work on
 * one sequence.
 */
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

void SkipRandomizedDraws(std::size_t Rounds) {
  if (Rounds == 0) return;
  uint32_t Seed = 0;
  for (std::size_t Round = 0; Round < Rounds; ++Round) Seed = GetTickCount();
  RandomSeed(Seed);
  Generator().discard(1);
}

// The 64-bit product cannot overflow: output 0x80000000 with N = 6 gives 3, and N = 0 gives 0.
uint32_t Random(uint32_t N) { return static_cast<uint32_t>((uint64_t{Generator()()} * N) >> 32); }
