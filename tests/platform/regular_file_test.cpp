/*
 * Checks ReadWholeFile through the TFileBytes it returns: either the bytes with Failure.Step at
 * None, or the step that failed and its text. Each test makes its files in a TempDir of its own.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/file_bytes.h"
#include "tests/support/platform/files_in_the_way.h"
#include "tests/support/platform/temp_dir.h"

TEST(ReadWholeFile, ReadsARegularFileOrOneALinkLeadsTo) {
  TempDir Folder;
  // The length counts the zero byte, 5 + 1 + 8 = 14; without it the string would end after "bytes"
  // and a reader that stops at a zero would pass.
  WriteFileBytes(Folder.File("file"), std::string("bytes\0and more", 14));
  // A relative target is looked up from the link's own folder, so this leads to the file beside
  // it.
  std::filesystem::create_symlink("file", Folder.File("link"));
  for (const char* Name : {"file", "link"}) {
    const TFileBytes File = ReadWholeFile(Folder.File(Name).c_str());
    EXPECT_EQ(int{File.Failure.Step}, int{TReadFailure::None}) << Name;
    EXPECT_EQ(File.Bytes, std::string("bytes\0and more", 14)) << Name;
  }
}

TEST(ReadWholeFile, AMissingFileFailsToOpenWithTheSystemsReason) {
  TempDir Folder;
  const TFileBytes File = ReadWholeFile(Folder.File("missing").c_str());
  EXPECT_EQ(int{File.Failure.Step}, int{TReadFailure::Open});
  EXPECT_EQ(FailureText(File.Failure), "cannot open the file (No such file or directory)");
}

TEST(ReadWholeFile, RefusesWhatIsNoRegularFileWithoutWaitingAndTellsAReadError) {
  TempDir Folder;
  for (const TFileInTheWay& Case : FilesInTheWay) {
    const std::string Path = Folder.File(std::to_string(static_cast<int>(Case.What)));
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, Path);
    const TFileBytes File = ReadWholeFile(Path.c_str());
    // UnreadableLink is the one case that must get past opening and fail in the read itself.
    EXPECT_EQ(File.Failure.Step,
              Case.What == TInTheWay::UnreadableLink ? TReadFailure::Read : TReadFailure::NotAFile)
        << Case.Name;
    EXPECT_EQ(FailureText(File.Failure), Case.Reason) << Case.Name;
    EXPECT_TRUE(File.Bytes.empty()) << Case.Name;
    if (Fifo) {
      EXPECT_FALSE(Fifo->ReaderWaited()) << Case.Name;
    }
  }
}
