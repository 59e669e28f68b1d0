/*
 * Reads the palette file into two maps, one by character and one by name, and answers lookups from
 * them. Reading stops with an exception at the first bad line, so a finished palette has no
 * character or name twice and has at least one see-through character.
 */
#include "tools/datagen/palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/picture.h"
#include "tools/datagen/source_lines.h"

// Colour keeps its old value when the character is unknown.
bool Palette::Find(char Character, uint32_t& Colour) const {
  const auto Entry = Colours.find(Character);
  if (Entry == Colours.end()) return false;
  Colour = Entry->second;
  return true;
}

uint32_t Palette::Named(const std::string& Name) const {
  const auto Entry = Names.find(Name);
  if (Entry == Names.end()) {
    throw std::runtime_error(Path.string() + ": no colour is named \"" + Name + "\"");
  }
  return Entry->second;
}

Palette ReadPalette(const std::filesystem::path& Path) {
  std::ifstream File(Path);
  if (!File) throw std::runtime_error(Path.string() + ": cannot open the file");
  Palette Result;
  Result.Path = Path;
  std::string Line;
  for (int Number = 1; std::getline(File, Line); ++Number) {
    const auto Fail = [&](const std::string& What) { ThrowSourceError(Path, Number, What); };
    std::istringstream Fields(Line);
    std::string Character, Name, Rest;
    int Red = -1, Green = -1, Blue = -1;
    if (!(Fields >> Character) || Character[0] == '#') continue;
    if (Character.size() != 1) Fail("the colour's character must be one character");
    // The read of Rest has to fail: a word after the name is an error, so a name cannot contain
    // spaces.
    if (!(Fields >> Red >> Green >> Blue >> Name) || (Fields >> Rest)) {
      Fail("expected: <character> <red> <green> <blue> <name>");
    }
    if (Red < 0 || Red > 255 || Green < 0 || Green > 255 || Blue < 0 || Blue > 255) {
      Fail("a colour part lies outside 0 to 255");
    }
    // Red ends up in the high byte: 255 0 255 packs to 0xFF00FF, which is SeeThrough.
    const uint32_t Colour = uint32_t(Red) << 16 | uint32_t(Green) << 8 | uint32_t(Blue);
    // emplace refuses a key that is present, which is how a duplicate shows. Two characters may
    // still share one colour value under different names.
    if (!Result.Colours.emplace(Character[0], Colour).second) {
      Fail("the character '" + Character + "' has a colour already");
    }
    if (!Result.Names.emplace(Name, Colour).second) Fail("the name \"" + Name + "\" is taken");
  }
  bool HasSeeThrough = false;
  for (const auto& [Character, Colour] : Result.Colours) HasSeeThrough |= Colour == SeeThrough;
  if (!HasSeeThrough) {
    throw std::runtime_error(Path.string() + ": no character stands for the see-through magenta");
  }
  return Result;
}
