#pragma once

#include <cstdint>

inline constexpr char HiScoreFileName[] = "hiscore1.dat";

// The best score: 0 until loaded, reached or reset.
extern uint32_t HiScore;

// Reads "hiscore1.dat" in the current folder, four bytes little-endian, over
// HiScore; a short file sets only the low-order bytes it has. False, with HiScore
// unchanged, when the file cannot be opened.
bool LoadHiScore();
// Writes HiScore to "hiscore1.dat". False, with the file as it was, when it cannot be written.
bool SaveHiScore();
