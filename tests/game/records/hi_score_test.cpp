/*
 * Checks how HiScore is read from and written to its file: four bytes, lowest-order first. A short
 * file still loads and replaces only the bytes it has, while a file that can't be read gives false
 * and leaves HiScore as it was.
 */
#include "game/records/hi_score.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/game/records/saved_files_test.h"
#include "tests/support/platform/files_in_the_way.h"

using HiScoreFileTest = SavedFilesTest;
using namespace std::string_literals;

TEST_F(HiScoreFileTest, LoadsLittleEndianAndKeepsTheBytesAShortFileLacks) {
  struct Row {
    const char* Name;
    std::string File;
    uint32_t Expected;
  };
  const uint32_t Before = 0xAABBCCDD;
  // 10000 is 0x2710, stored as 10 27 00 00. With only two bytes, 2710 replaces the low half of
  // 0xAABBCCDD, giving 0xAABB2710. The s suffix keeps the zero bytes in the string.
  for (const Row& R : {Row{"16, 39, 0, 0", "\x10\x27\x00\x00"s, 10000},
                       Row{"lowest-order byte first", "\x01\x02\x03\x04"s, 0x04030201},
                       Row{"a fifth byte is ignored", "\x10\x27\x00\x00\xFF"s, 10000},
                       Row{"two bytes keep the high-order two", "\x10\x27"s, 0xAABB2710},
                       Row{"empty keeps everything", ""s, Before}}) {
    WriteFileBytes(HiScoreFileName, R.File);
    HiScore = Before;
    EXPECT_TRUE(LoadHiScore()) << R.Name;
    EXPECT_EQ(HiScore, R.Expected) << R.Name;
  }
}

TEST_F(HiScoreFileTest, SavesFourBytesLowestOrderFirst) {
  HiScore = 0x04030201;
  ASSERT_TRUE(SaveHiScore());
  EXPECT_EQ(ReadFileBytes(HiScoreFileName), "\x01\x02\x03\x04"s);
  HiScore = 10000;
  ASSERT_TRUE(SaveHiScore());
  EXPECT_EQ(ReadFileBytes(HiScoreFileName), "\x10\x27\x00\x00"s);
}

TEST_F(HiScoreFileTest, AFileThatCannotBeReadChangesNothing) {
  EXPECT_FALSE(LoadHiScore()) << "missing";
  EXPECT_EQ(HiScore, 0u);
  HiScore = 4567;
  for (const TFileInTheWay& Case : FilesInTheWay) {
    std::filesystem::remove_all(HiScoreFileName);
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, HiScoreFileName);
    EXPECT_FALSE(LoadHiScore()) << Case.Name;
    // Fifo is null for cases without a FIFO. With one, loading must fail without waiting for a
    // writer.
    if (Fifo) {
      EXPECT_FALSE(Fifo->ReaderWaited()) << Case.Name;
    }
  }
  EXPECT_EQ(HiScore, 4567u);
}
