#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes wave files, for the data generator and for test fixtures: the format of
// the game's sound effects, 8-bit unsigned mono PCM at the mixer's rate.

constexpr int WaveRate = 22050;

// The RIFF WAVE file of the samples, 128 being silence.
std::vector<uint8_t> EncodeWave(const std::vector<uint8_t>& Samples);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteWaveFile(const std::string& Path, const std::vector<uint8_t>& Samples);
