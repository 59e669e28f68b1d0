#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/tune_source.h"

// A Standard MIDI File of format 1: a first track with the tempo and time
// signature, then one track per instrument with its name, program, volume and
// pan at the start. Every track ends exactly at the tune's length, so that a
// player that repeats the tune goes straight from the last bar to the first.
std::vector<uint8_t> EncodeMidi(const Tune& Song);
