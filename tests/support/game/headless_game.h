#pragma once

#include <cstdint>
#include <random>

// The real game on SDL's dummy drivers, as MainLoop runs it but without its sleeps: the tick
// count and the frame clock are fixed, so no pass waits for real time and every run with the
// same keys comes out the same.

// InitGame in the current folder, which holds the program's files (see GameFolder).
void StartHeadlessGame();
// One pass of the main loop; the wait it asks for is not slept. ResetGameGlobals ends the game
// without ending the program.
void RunPass();

// The arrow keys and the space bar pressed and released at random, from a fixed seed: each key
// is held down, then left up, for stretches of random length. As SDL does on a key's events,
// the key-state array is written only when a key goes down or up, so a space bar that the game
// has taken (set to 0) stays up until it is pressed again.
class RandomKeys {
 public:
  explicit RandomKeys(uint32_t Seed);
  // Presses and releases keys for the next pass.
  void Press();

 private:
  struct Key {
    int Code;
    int LongestDown;  // passes
    int LongestUp;
    bool Down = false;
    int PassesLeft = 0;
  };

  std::mt19937 Generator;
  Key Keys[4];
};

// Random keys alone lose a game's five lives long before the 18 doors of a building are open.
// So for random stretches a guide takes the arrows and the up arrow: it walks to the nearest
// closed door of the player's floor, where the random space bar opens it, or to the elevator
// when the floor has none left, and jumps an enemy that comes head-on.
class Guide {
 public:
  explicit Guide(uint32_t Seed);
  // Sets the arrow keys for the next pass, when it is the guide's turn and a player walks.
  void Act();

 private:
  std::mt19937 Generator;
  bool On = false;
  int PassesLeft = 0;
};
