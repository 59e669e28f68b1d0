/*
 * Sets up the folder with a real copy of the program and symbolic links to its data.
 */
#include "tests/support/launcher/program_folder.h"

#include "tests/support/game/program_data_files.h"

ProgramFolder::ProgramFolder(const std::filesystem::path& Program,
                             const std::filesystem::path& DataFolder)
    : Copy(Folder.File(Program.filename().string())) {
  std::filesystem::copy_file(Program, Copy);
  for (const char* Name : ProgramDataFiles) {
    // A relative DataFolder would be resolved from the link's own folder.
    std::filesystem::create_symlink(DataFolder / Name, Folder.Path() / Name);
  }
}
