#pragma once

#include <filesystem>
#include <string>

#include "tests/support/platform/temp_dir.h"

// A temporary program folder: a copy of a built program beside links to the game's data files
// in the build's program folder. The copy is a file of its own, so that the program finds this
// folder as its own.
class ProgramFolder {
 public:
  // Throws std::filesystem::filesystem_error when the folder cannot be made.
  ProgramFolder(const std::filesystem::path& Program, const std::filesystem::path& DataFolder);

  const std::filesystem::path& Path() const { return Folder.Path(); }
  std::string File(const std::string& Name) const { return Folder.File(Name); }
  // The program's copy.
  const std::string& Program() const { return Copy; }

 private:
  TempDir Folder;
  std::string Copy;
};
