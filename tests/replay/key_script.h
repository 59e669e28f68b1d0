#pragma once

#include <SDL/SDL.h>

#include <string>
#include <vector>

// One row of a key script: before pass Pass, the key's entry of SDL's key-state
// array is set to 1 (down) or 0 (up).
struct TKeyRow {
  int Pass = 0;
  SDLKey Key = SDLK_UNKNOWN;
  bool Down = false;
};

// A recorded game: key rows in pass order, and the last pass to run.
struct TKeyScript {
  std::vector<TKeyRow> Rows;
  int LastPass = 0;
};

// Reads a script of rows "<pass> <key> down|up", keys space, up, left and right,
// in non-decreasing pass order, ending with the row "<pass> end". Blank lines and
// lines starting with # are skipped. Throws std::runtime_error naming the file and
// line of the first row it cannot read.
TKeyScript ReadKeyScript(const std::string& Path);
