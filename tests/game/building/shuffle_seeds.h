#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Tick counts that fix what a shuffle of the level file's lines picks, and lines to shuffle.

// What a draw after seeding with Seed starts from: the generator's first output.
inline uint64_t FirstOutput(uint32_t Seed) { return std::mt19937(Seed)(); }

inline uint32_t FirstSeedWhere(const std::function<bool(uint64_t)>& Fits) {
  uint32_t Seed = 0;
  while (!Fits(FirstOutput(Seed))) ++Seed;
  return Seed;
}

// A tick count whose first output lies below 2^32 / N: every pick of N lines or
// fewer takes the first line left.
inline uint32_t FirstLineSeed(uint64_t N) {
  return FirstSeedWhere([N](uint64_t Y) { return Y * N < (uint64_t{1} << 32); });
}

// A tick count whose first output is at least 2^32 x (N - 1) / N: every pick of
// N lines or fewer takes the last line left.
inline uint32_t LastLineSeed(uint64_t N) {
  return FirstSeedWhere([N](uint64_t Y) { return Y * N >= (uint64_t{1} << 32) * (N - 1); });
}

// Count lines, each Word and its number from 0: "line 0", "line 1", ...
inline std::vector<std::string> Numbered(size_t Count, const std::string& Word = "line") {
  std::vector<std::string> Lines;
  for (size_t k = 0; k < Count; ++k) Lines.push_back(Word + " " + std::to_string(k));
  return Lines;
}
