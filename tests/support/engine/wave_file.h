#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Samples of a square tone, 8-bit mono at 22050 Hz: every sample is loud, none silence.
std::vector<uint8_t> SquareTone(std::size_t Samples);

// Writes a wave file of 8-bit mono samples at 22050 Hz: a square tone lasting
// Seconds, long enough to be still playing whenever a test looks.
void WriteWaveFile(const std::string& Path, int Seconds);
