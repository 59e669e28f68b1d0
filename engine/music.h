#pragma once

#include <cstdint>

// The music setting: 0 off, anything else on. Only TSpriteEngine::PlayMusic reads it.
extern uint8_t MusicEnabled;
