/*
 * Builds a game folder and then enters it: Filled runs inside the constructor's initialiser, so it
 * finishes before InFolder gets the path.
 */
#include "tests/support/game_folder.h"

#include <filesystem>

namespace {

// Makes the folder hold what a run needs before the object makes it the current folder.
const std::filesystem::path& Filled(const std::filesystem::path& Folder,
                                    const std::string& ProgramDir, TSettings Choices,
                                    int DoorLines) {
  const std::filesystem::path Program = ProgramDir;
  std::filesystem::copy(Program / "gamedata", Folder / "gamedata",
                        std::filesystem::copy_options::recursive);
  for (const char* Name : {"icon.bmp", "snorltandry.mid"}) {
    std::filesystem::copy_file(Program / Name, Folder / Name);
  }
  // The settings are written as the raw bytes of TSettings, so the file follows this build's
  // struct layout.
  WriteFileBytes((Folder / SettingsFileName).string(),
                 std::string(reinterpret_cast<const char*>(&Choices), sizeof Choices));
  std::string Doors;
  // A DoorLines of 2 gives "true\ntrue\n"; 0 leaves the file empty but present.
  for (int Line = 0; Line < DoorLines; ++Line) Doors += "true\n";
  WriteFileBytes((Folder / "snorl.dat").string(), Doors);
  return Folder;
}

}  // namespace

// Folder has to be constructed before InFolder, whose initialiser uses its path.
GameFolder::GameFolder(const std::string& ProgramDir, TSettings Choices, int DoorLines)
    : InFolder(Filled(Folder.Path(), ProgramDir, Choices, DoorLines)) {}
