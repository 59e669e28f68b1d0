#pragma once

#include <string>

#include "game/records/settings.h"
#include "tests/support/platform/temp_dir.h"

// A temporary program folder for a whole game run, made the current folder while the object
// lives: the build's gamedata/ and other data files copied from ProgramDir (the build's
// program folder), setting.dat holding Choices, and a snorl.dat of DoorLines lines "true", so
// that every door starts a program that ends at once.
class GameFolder {
 public:
  GameFolder(const std::string& ProgramDir, TSettings Choices, int DoorLines);
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

 private:
  TempDir Folder;
  ScopedChdir InFolder;
};
