/*
 * Writes settings files byte by byte and compares what a load puts in the global Settings, then
 * does the reverse for a save. A load that fails must leave Settings as it was.
 */
#include "game/records/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/game/records/saved_files_test.h"
#include "tests/support/platform/files_in_the_way.h"

using SettingsFileTest = SavedFilesTest;
using namespace std::string_literals;

TEST_F(SettingsFileTest, LoadsTheFileBytesInFieldOrderAndKeepsWhatAShortFileLacks) {
  struct Row {
    const char* Name;
    std::string File;
    TSettings Expected;
  };
  // No file below holds a 7, so a field that is still 7 was not loaded.
  const TSettings Before{7, 7, 7};
  for (const Row& R : {Row{"window, 16 bits, music on", "\x00\x10\x01"s, {0, 16, 1}},
                       Row{"full screen, 8 bits, music off", "\x01\x08\x00"s, {1, 8, 0}},
                       Row{"values out of range, unchanged", "\x02\x18\xFF"s, {2, 24, 255}},
                       Row{"two bytes keep the music", "\x00\x10"s, {0, 16, 7}},
                       Row{"empty keeps everything", ""s, Before},
                       Row{"a fourth byte is ignored", "\x01\x10\x00\x09"s, {1, 16, 0}}}) {
    WriteFileBytes(SettingsFileName, R.File);
    Settings = Before;
    // A short or empty file counts as loaded too; only the fields it lacks keep their values.
    EXPECT_TRUE(LoadSettings()) << R.Name;
    EXPECT_EQ(Settings, R.Expected) << R.Name;
  }
}

TEST_F(SettingsFileTest, SavesTheThreeBytes) {
  Settings = {1, 8, 0};
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadFileBytes(SettingsFileName), "\x01\x08\x00"s);
  // The parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(Settings, (TSettings{1, 8, 0}));
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadChangesNothing) {
  Settings = {1, 16, 1};
  // Nothing has been written to the folder yet, so there is no file to find.
  EXPECT_FALSE(LoadSettings()) << "missing";
  for (const TFileInTheWay& Case : FilesInTheWay) {
    std::filesystem::remove_all(SettingsFileName);
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, SettingsFileName);
    EXPECT_FALSE(LoadSettings()) << Case.Name;
    if (Fifo) {
      EXPECT_FALSE(Fifo->ReaderWaited()) << Case.Name;
    }
  }
  // Looked at once, after all the cases: none of them sets the values again, so a change would
  // stay.
  EXPECT_EQ(Settings, (TSettings{1, 16, 1}));
}
