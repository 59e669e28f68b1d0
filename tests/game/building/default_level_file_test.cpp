/*
 * Writes the real level file from the assets folder into a temporary program folder and checks
 * that a building can use what comes out. The fixture writes and then reads the file before each
 * of its tests, so those tests look only at the parsed lines and the raw bytes. Each line is split
 * into words the way a command line is, then held against the table of allowed options. The last
 * two tests skip the fixture and give the writer small sources of their own, one just long enough
 * and one a line short.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/building/level_file.h"
#include "platform/command_line.h"
#include "tests/support/platform/temp_dir.h"
#include "tools/datagen/datagen.h"

namespace {

// The xmessage options a door's line may use, with the number of values each takes.
// Anything else (-file, -timeout...) would not show one text until the user closes it.
const std::map<std::string, int> DoorOptions = {
    {"-center", 0}, {"-nearmouse", 0}, {"-title", 1}, {"-buttons", 1}, {"-default", 1}};

// The longest command line a door can start.
constexpr size_t LongestCommandLine = 515;

// An empty entry in PATH means the current folder, so "/usr/bin::/bin" also looks in ".". With
// PATH unset there are no folders to walk and the answer is false.
bool OnPath(const std::string& Program) {
  const char* Path = std::getenv("PATH");
  std::istringstream Folders(Path ? Path : "");
  for (std::string Folder; std::getline(Folders, Folder, ':');) {
    const std::string File = (std::filesystem::path(Folder.empty() ? "." : Folder) / Program);
    // A folder that may be entered also passes the X_OK test, so folders are ruled out separately.
    if (access(File.c_str(), X_OK) == 0 && !std::filesystem::is_directory(File)) return true;
  }
  return false;
}

// The single quotes keep the shell from expanding ${Status}, which is for dpkg-query to fill in.
// If dpkg-query is absent or does not know the package, nothing arrives on its standard output,
// Status stays empty and the answer is false.
bool PackageInstalled(const std::string& Package) {
  const std::string Query = "dpkg-query -W -f='${Status}' " + Package + " 2>/dev/null";
  FILE* Output = popen(Query.c_str(), "r");
  if (!Output) return false;
  std::string Status;
  char Buffer[256];
  while (fgets(Buffer, sizeof Buffer, Output)) Status += Buffer;
  pclose(Output);
  return Status == "install ok installed";
}

// The level file as the build writes it, into a program folder of its own.
class DefaultLevelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLevelFile(SNORL_ASSETS_DIR, Program.Path());
    File = ReadLevelFile(Program.File(LevelFileName).c_str());
  }
  TempDir Program;
  TLevelFile File;
};

}  // namespace

TEST_F(DefaultLevelFileTest, HoldsEnoughLinesForABuildingWithLineFeedsOnly) {
  EXPECT_EQ(File.Status, TLevelFileStatus::Read) << File.Reason;
  EXPECT_GE(File.Lines.size(), LinesPerBuilding);
  EXPECT_EQ(ReadFileBytes(Program.File(LevelFileName)).find('\r'), std::string::npos);
}

TEST_F(DefaultLevelFileTest, EveryLineShowsOneTextOfItsOwnWithXmessage) {
  std::set<std::string> Texts;
  for (const std::string& Line : File.Lines) {
    EXPECT_LE(Line.size(), LongestCommandLine) << Line;
    const std::vector<std::string> Words = SplitCommandLine(Line);
    ASSERT_FALSE(Words.empty()) << "an empty line";
    EXPECT_EQ(Words[0], "xmessage") << Line;
    std::vector<std::string> Messages;
    // Word 0 is the program, so the walk starts at 1. In "xmessage -title Door Hello" the option
    // at 1 takes one value, k moves to 2, and the loop goes on with "Hello" at 3 as the message.
    for (size_t k = 1; k < Words.size(); ++k) {
      if (Words[k].starts_with("-")) {
        const auto Option = DoorOptions.find(Words[k]);
        ASSERT_NE(Option, DoorOptions.end()) << "option " << Words[k] << " in " << Line;
        k += Option->second;
        // Fails when the option is the last word. Only an option with a value can get here with k
        // too large, so Words[k - 1] is the option itself.
        ASSERT_LT(k, Words.size()) << "no value for " << Words[k - 1] << " in " << Line;
      } else {
        Messages.push_back(Words[k]);
      }
    }
    ASSERT_EQ(Messages.size(), 1u) << Line;
    // insert reports false in second when the text is already in the set.
    EXPECT_TRUE(Texts.insert(Messages[0]).second) << "the same text twice: " << Messages[0];
  }
}

TEST_F(DefaultLevelFileTest, ItsProgramIsOnPath) {
  if (!OnPath("xmessage")) {
    // Without the package the check is skipped; with the package there but the program not found,
    // the test fails.
    if (!PackageInstalled("x11-utils")) {
      GTEST_SKIP() << "x11-utils is not installed (scripts/setup installs it); "
                      "not checking that xmessage is on PATH";
    }
    FAIL() << "x11-utils is installed but xmessage is not on PATH";
  }
}

TEST(WriteLevelFile, WritesTheSourceLinesWithLineFeeds) {
  TempDir Assets;
  TempDir Program;
  std::filesystem::create_directory(Assets.Path() / "levels");
  std::string Source;
  std::string Expected;
  // Eighteen lines are just enough for a building. The blanks at both ends and the tab must
  // survive; only the "\r" goes.
  for (int k = 0; k < 18; ++k) {
    Source += " xmessage\t\"door " + std::to_string(k) + "\" \r\n";
    Expected += " xmessage\t\"door " + std::to_string(k) + "\" \n";
  }
  WriteFileBytes(Assets.File("levels/snorl.dat.txt"), Source);
  WriteLevelFile(Assets.Path(), Program.Path());
  EXPECT_EQ(ReadFileBytes(Program.File("snorl.dat")), Expected);
}

TEST(WriteLevelFile, RefusesASourceTooShortForABuilding) {
  TempDir Assets;
  TempDir Program;
  std::filesystem::create_directory(Assets.Path() / "levels");
  std::string Source;
  for (int k = 0; k < 17; ++k) Source += "true\n";
  WriteFileBytes(Assets.File("levels/snorl.dat.txt"), Source);
  EXPECT_THROW(WriteLevelFile(Assets.Path(), Program.Path()), std::runtime_error);
  // A refused source must leave no level file behind, not even a short one.
  EXPECT_FALSE(std::filesystem::exists(Program.File("snorl.dat")));
}
