#pragma once

#include <array>
#include <cstdint>

// The game's sound effects: the engine's sound slot each is loaded into, and
// its file in the game's data folder.
struct TSoundFile {
  int32_t Slot;
  const char* Name;
};

inline constexpr std::array<TSoundFile, 6> SoundFiles{{{0, "dead.wav"},
                                                       {1, "end_game.wav"},
                                                       {2, "open_door.wav"},
                                                       {3, "step.wav"},
                                                       {4, "lift.wav"},
                                                       {13, "lightning.wav"}}};
