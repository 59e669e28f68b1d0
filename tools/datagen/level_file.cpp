/*
 * Copies the level text from the assets to the program's folder, with each line ended by a single
 * LF. All lines are read and counted before the target is opened, so a source that is too short
 * leaves an existing level file untouched.
 */
#include "data/level_file.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datagen/datagen.h"

void WriteLevelFile(const std::filesystem::path& Assets, const std::filesystem::path& Program) {
  const std::filesystem::path Source = Assets / "levels" / "snorl.dat.txt";
  std::ifstream In(Source, std::ios::binary);
  if (!In) throw std::runtime_error(Source.string() + ": cannot open the file");
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) {
    // A copy edited on Windows still gives LF line ends.
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    Lines.push_back(Line);
  }
  if (In.bad()) throw std::runtime_error(Source.string() + ": cannot read the file");
  // The game cannot build a building from fewer lines than it has doors.
  if (Lines.size() < LinesPerBuilding) {
    throw std::runtime_error(Source.string() + ": " + std::to_string(Lines.size()) +
                             " lines, a building needs " + std::to_string(LinesPerBuilding));
  }

  const std::filesystem::path Target = Program / LevelFileName;
  std::ofstream Out(Target, std::ios::binary | std::ios::trunc);
  // The last line gets a line end too, even if the source had none there.
  for (const std::string& Line : Lines) Out << Line << '\n';
  // Closing flushes the buffer, so the check that follows also catches a write that fails only
  // now.
  Out.close();
  if (!Out) throw std::runtime_error(Target.string() + ": cannot write the file");
}
