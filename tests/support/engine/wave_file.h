#pragma once

#include <string>

// Writes a wave file of 8-bit mono samples at 22050 Hz: a square tone lasting
// Seconds, long enough to be still playing whenever a test looks.
void WriteWaveFile(const std::string& Path, int Seconds);
