#include "tests/support/program_folder.h"

namespace {

// What the build writes into the program's folder beside the program; never the files the
// program itself writes there.
constexpr const char* DataFiles[] = {"gamedata", "snorl.dat", "icon.bmp", "snorltandry.mid"};

}  // namespace

ProgramFolder::ProgramFolder(const std::filesystem::path& Program,
                             const std::filesystem::path& DataFolder)
    : Copy(Folder.File(Program.filename().string())) {
  std::filesystem::copy_file(Program, Copy);
  for (const char* Name : DataFiles) {
    std::filesystem::create_symlink(DataFolder / Name, Folder.Path() / Name);
  }
}
