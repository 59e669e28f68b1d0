#pragma once

#include <filesystem>
#include <string>

// Makes Into a gamedata/ folder of links to every picture and sound in the build's program folder
// ProgramDir but the one named Left, so that the game finds that one missing.
inline void LinkGameDataWithout(const std::filesystem::path& ProgramDir,
                                const std::filesystem::path& Into, const std::string& Left) {
  std::filesystem::create_directory(Into);
  for (const auto& Entry : std::filesystem::directory_iterator(ProgramDir / "gamedata")) {
    if (Entry.path().filename() != Left) {
      std::filesystem::create_symlink(Entry.path(), Into / Entry.path().filename());
    }
  }
}
