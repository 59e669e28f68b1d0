#pragma once

#include <string>

#include "tools/scrambler/game_texts.h"

// The C++ source that defines the game's stored texts (game/records/scrambled_texts.h)
// from their scrambled forms. Every byte is written as an escape, since a
// scrambled byte may take any value, 0 included.
std::string ScrambledSource(const TGameTexts& Scrambled);
