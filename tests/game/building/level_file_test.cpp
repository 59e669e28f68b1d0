/*
 * Writes level files byte by byte into a temporary current folder and checks what ReadLevelFile
 * makes of them: the lines, the status and the reason. Line cutting, the number of lines a
 * building needs, a missing file and things that are no regular file each have their own test. A
 * reason is expected only when opening or reading goes wrong; a file with too few lines has the
 * status for it but an empty reason.
 */
#include "game/building/level_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/platform/files_in_the_way.h"
#include "tests/support/platform/temp_dir.h"

using namespace std::string_literals;

namespace {

using TLines = std::vector<std::string>;

// Eighteen door commands, as a hand-written level file might hold them.
TLines Commands() {
  TLines Lines;
  for (int k = 0; k < 18; ++k) Lines.push_back("xmessage door" + std::to_string(k));
  return Lines;
}

// The line end follows the last line too, so reading the bytes back must not add an empty line at
// the end.
std::string Joined(const TLines& Lines, const std::string& LineEnd) {
  std::string Bytes;
  for (const std::string& Line : Lines) Bytes += Line + LineEnd;
  return Bytes;
}

// What "\n\r" after each line must give: "\n" ends the line and the lone "\r" ends an empty one,
// so 18 commands come out as 36 lines.
TLines EverySecondEmpty(const TLines& Lines) {
  TLines Result;
  for (const std::string& Line : Lines) {
    Result.push_back(Line);
    Result.push_back("");
  }
  return Result;
}

// The counter is an int because a char could never pass 0xFF to end the loop. The result is 128
// bytes, each with its top bit set.
std::string HighBytes() {
  std::string Bytes;
  for (int Byte = 0x80; Byte <= 0xFF; ++Byte) Bytes += static_cast<char>(Byte);
  return Bytes;
}

// The level file in a fresh program folder, which is the current folder.
class LevelFileTest : public ::testing::Test {
 protected:
  TempDir Folder;
  // Declared after Folder because it is built from its path; members are destroyed in reverse
  // order, so it also goes first.
  ScopedChdir InFolder{Folder.Path()};
};

}  // namespace

TEST_F(LevelFileTest, CutsLinesByTheLineEndRules) {
  struct Row {
    const char* Name;
    std::string Bytes;
    TLines Lines;
  };
  const std::string LongLine(200000, 'x');
  // Text with zero bytes needs the s suffix, as a plain literal would be cut at the first one. The
  // status is not compared here, since many rows hold fewer than 18 lines.
  const Row Rows[] = {
      {"CR LF", Joined(Commands(), "\r\n"), Commands()},
      {"LF", Joined(Commands(), "\n"), Commands()},
      {"CR", Joined(Commands(), "\r"), Commands()},
      {"LF CR ends a line and then an empty one", Joined(Commands(), "\n\r"),
       EverySecondEmpty(Commands())},
      {"CR CR LF ends a line and then an empty one", "a\r\r\nb\r\r\n", {"a", "", "b", ""}},
      {"mixed line ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a last line without a line end", "a\nb", {"a", "b"}},
      {"a line end at the very end adds no line", "a\n", {"a"}},
      {"blanks and tabs kept at both ends", " \tcmd arg\t \n\t\n ", {" \tcmd arg\t ", "\t", " "}},
      {"empty lines", "a\n\n\nb\r\n\r\nc", {"a", "", "", "b", "", "c"}},
      {"duplicates", "same\nsame\nsame", {"same", "same", "same"}},
      {"an empty file", "", {}},
      {"only LF", "\n", {""}},
      {"only CR LF", "\r\n", {""}},
      {"only CR", "\r", {""}},
      {"bytes 0x80 to 0xFF", HighBytes() + "\n" + HighBytes(), {HighBytes(), HighBytes()}},
      {"a zero byte", "a\0b\n\0\n"s, {"a\0b"s, "\0"s}},
      {"a line longer than one read", LongLine + "\n" + LongLine, {LongLine, LongLine}},
  };
  for (const Row& R : Rows) {
    WriteFileBytes(LevelFileName, R.Bytes);
    const TLevelFile File = ReadLevelFile();
    EXPECT_EQ(File.Lines, R.Lines) << R.Name;
    EXPECT_EQ(File.Reason, "") << R.Name;
  }
}

TEST_F(LevelFileTest, AFileThatReadsFineTellsWhetherABuildingCanUseIt) {
  struct Row {
    size_t LineCount;
    TLevelFileStatus Status;
  };
  // 17 and 18 lie on either side of the limit. More lines than needed are fine, and all 25 are
  // kept.
  for (const Row& R :
       {Row{0, TLevelFileStatus::TooFewLines}, Row{17, TLevelFileStatus::TooFewLines},
        Row{18, TLevelFileStatus::Read}, Row{25, TLevelFileStatus::Read}}) {
    WriteFileBytes(LevelFileName, Joined(TLines(R.LineCount, "true"), "\n"));
    const TLevelFile File = ReadLevelFile();
    EXPECT_EQ(File.Status, R.Status) << R.LineCount << " lines";
    EXPECT_EQ(File.Lines.size(), R.LineCount);
    EXPECT_EQ(File.Reason, "") << R.LineCount << " lines";
  }
}

TEST_F(LevelFileTest, AMissingFileFailsToOpenWithTheSystemsReason) {
  const TLevelFile File = ReadLevelFile();
  EXPECT_EQ(File.Status, TLevelFileStatus::OpenFailed);
  // Built with strerror, so the expected text follows the system's own wording for ENOENT.
  EXPECT_EQ(File.Reason, "cannot open the file ("s + std::strerror(ENOENT) + ")");
  EXPECT_TRUE(File.Lines.empty());
}

TEST_F(LevelFileTest, WhatIsNoRegularFileIsRefusedAtOnceAndAFailedReadIsToldAsOne) {
  for (const TFileInTheWay& Case : FilesInTheWay) {
    // The case before may have left something of another kind under this name, so it is removed
    // before the next is put there.
    std::filesystem::remove_all(LevelFileName);
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, LevelFileName);
    const TLevelFile File = ReadLevelFile();
    // The unreadable link gets as far as reading and fails there; the other cases are refused for
    // what they are.
    EXPECT_EQ(File.Status, Case.What == TInTheWay::UnreadableLink ? TLevelFileStatus::ReadFailed
                                                                  : TLevelFileStatus::NotAFile)
        << Case.Name;
    EXPECT_EQ(File.Reason, Case.Reason) << Case.Name;
    EXPECT_TRUE(File.Lines.empty()) << Case.Name;
    // Fifo is null when the case has no pipe to ask. Where there is one, the reader must not have
    // waited on it.
    if (Fifo) {
      EXPECT_FALSE(Fifo->ReaderWaited()) << Case.Name;
    }
  }
}
