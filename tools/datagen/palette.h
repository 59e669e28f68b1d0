#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// The game's one palette: a character per colour, each colour with a name that
// the generator's drawing code uses.
struct Palette {
  // The colour of a palette character; false when the character has none.
  bool Find(char Character, uint32_t& Colour) const;
  // The colour of a name; throws std::runtime_error for a name not in the file.
  uint32_t Named(const std::string& Name) const;

  std::filesystem::path Path;
  std::map<char, uint32_t> Colours;
  std::map<std::string, uint32_t> Names;
};

// Reads lines "<character> <red> <green> <blue> <name>"; blank lines and lines
// that begin with '#' are comments. Throws std::runtime_error naming the file
// and line of a malformed entry.
Palette ReadPalette(const std::filesystem::path& Path);
