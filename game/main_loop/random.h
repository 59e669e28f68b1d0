#pragma once

#include <cstddef>
#include <cstdint>

// The game's one random generator: the MT19937 Mersenne Twister.

// Restarts the generator from Seed, even when Seed is the last seed used.
void RandomSeed(uint32_t Seed);
// Restarts the generator from the tick count.
void Randomize();
// Leaves the generator, and the tick count's reads, as Rounds rounds of Randomize and one draw
// would, when the draws themselves are not wanted. Each round's seed restarts the generator, so
// only the last one matters, and the generator is seeded once.
void SkipRandomizedDraws(std::size_t Rounds);
// A random integer from 0 to N - 1: the next 32-bit output times N, shifted right by 32.
uint32_t Random(uint32_t N);
