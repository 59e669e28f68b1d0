#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's sound effects are 8-bit unsigned mono PCM at the mixer's rate.
constexpr int WaveRate = 22050;

// A RIFF WAVE file of the samples (-1 to 1, full scale), rounded to 8 bits.
std::vector<uint8_t> EncodeWave(const std::vector<float>& Samples);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteWaveFile(const std::string& Path, const std::vector<float>& Samples);
