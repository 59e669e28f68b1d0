#pragma once

#include <string>
#include <vector>

#include "tools/wave_writer/wave_writer.h"

// The samples (-1 to 1, full scale), rounded to 8 bits, as a wave file. Throws
// std::runtime_error naming the file when it cannot be written.
void WriteWaveFile(const std::string& Path, const std::vector<float>& Samples);
