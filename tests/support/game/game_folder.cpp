#include "tests/support/game/game_folder.h"

#include <filesystem>

#include "game/building/level_file.h"
#include "tests/support/game/program_data_files.h"

namespace {

// Makes the folder hold what a run needs before the object makes it the current folder.
const std::filesystem::path& Filled(const std::filesystem::path& Folder,
                                    const std::string& ProgramDir, TSettings Choices,
                                    int DoorLines) {
  const std::filesystem::path Program = ProgramDir;
  for (const char* Name : ProgramDataFiles) {
    std::filesystem::copy(Program / Name, Folder / Name, std::filesystem::copy_options::recursive);
  }
  WriteFileBytes((Folder / SettingsFileName).string(),
                 std::string(reinterpret_cast<const char*>(&Choices), sizeof Choices));
  std::string Doors;
  for (int Line = 0; Line < DoorLines; ++Line) Doors += "true\n";
  // In place of the build's level file.
  WriteFileBytes((Folder / LevelFileName).string(), Doors);
  return Folder;
}

}  // namespace

GameFolder::GameFolder(const std::string& ProgramDir, TSettings Choices, int DoorLines)
    : InFolder(Filled(Folder.Path(), ProgramDir, Choices, DoorLines)) {}
