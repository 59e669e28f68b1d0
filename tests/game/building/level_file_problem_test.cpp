/*
 * Puts a missing, unsuitable or too short level file in the current folder, reads it and compares
 * the message made from the result with the exact text expected. The first table covers files and
 * folders made here, the second loop the shared cases of things in the file's place.
 */
#include "game/building/level_file_problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/building/level_file.h"
#include "tests/support/platform/files_in_the_way.h"
#include "tests/support/platform/temp_dir.h"

using namespace std::string_literals;

namespace {

TEST(LevelFileProblem, SaysWhichFileAndWhatIsWrong) {
  TempDir Folder;
  ScopedChdir InFolder(Folder.Path());
  struct Row {
    const char* Name;
    bool Folder;
    const char* Bytes;  // nullptr: no file
    const char* Text;
  };
  // The row of 17 ends in "q" without a line end, which still counts as a line. One line takes the
  // singular "line".
  const Row Rows[] = {
      {"missing", false, nullptr, "snorl.dat: cannot open the file (No such file or directory)"},
      {"a folder", true, nullptr, "snorl.dat: not a regular file but a folder"},
      {"empty", false, "", "snorl.dat holds 0 lines; a building needs 18"},
      {"one line", false, "true\n", "snorl.dat holds 1 line; a building needs 18"},
      {"17 lines", false, "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq",
       "snorl.dat holds 17 lines; a building needs 18"},
  };
  for (const Row& R : Rows) {
    std::filesystem::remove_all(LevelFileName);
    if (R.Folder) std::filesystem::create_directory(LevelFileName);
    // An empty string still creates a file, of zero bytes; only nullptr leaves it out.
    if (R.Bytes) WriteFileBytes(LevelFileName, R.Bytes);
    const TLevelFile Level = ReadLevelFile();
    ASSERT_NE(Level.Status, TLevelFileStatus::Read) << R.Name;
    EXPECT_EQ(LevelFileProblem(Level), R.Text) << R.Name;
  }
  for (const TFileInTheWay& Case : FilesInTheWay) {
    std::filesystem::remove_all(LevelFileName);
    // Kept in a variable so that the object lives until after the read below.
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, LevelFileName);
    EXPECT_EQ(LevelFileProblem(ReadLevelFile()), "snorl.dat: "s + Case.Reason) << Case.Name;
  }
}

}  // namespace
