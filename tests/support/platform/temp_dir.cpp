/*
 * Gives a test a disposable folder, switches the current folder for a while, and moves whole files
 * to and from strings. Constructors and file helpers throw when the system refuses, while the
 * destructors pass an error code and drop it, because an exception leaving a destructor would end
 * the test program.
 */
#include "tests/support/platform/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
  std::string Template = (std::filesystem::temp_directory_path() / "snorl-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so Template itself holds the real name afterwards.
  if (!mkdtemp(Template.data())) throw std::runtime_error("cannot make a temporary folder");
  Root = Template;
}

TempDir::~TempDir() {
  std::error_code Ignored;
  // A test may have taken the write permission away; give it back first.
  std::filesystem::permissions(Root, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, Ignored);
  std::filesystem::remove_all(Root, Ignored);
}

ScopedChdir::ScopedChdir(const std::filesystem::path& Folder)
    : Previous(std::filesystem::current_path()) {
  std::filesystem::current_path(Folder);
}

ScopedChdir::~ScopedChdir() {
  std::error_code Ignored;
  std::filesystem::current_path(Previous, Ignored);
}

std::string ReadFileBytes(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) throw std::runtime_error(Path + ": cannot read the file");
  std::ostringstream Bytes;
  // An empty file inserts nothing and sets only the failbit of Bytes, so the result is an empty
  // string.
  Bytes << File.rdbuf();
  return Bytes.str();
}

void WriteFileBytes(const std::string& Path, const std::string& Bytes) {
  std::ofstream File(Path, std::ios::binary | std::ios::trunc);
  File << Bytes;
  if (!File) throw std::runtime_error(Path + ": cannot write the file");
}
