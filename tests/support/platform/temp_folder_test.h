#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/platform/temp_dir.h"

// A fresh temporary folder, the current folder while the test lives.
class TempFolderTest : public ::testing::Test {
 protected:
  TempDir Folder;

 private:
  ScopedChdir InFolder{Folder.Path()};
};

// A temporary program folder as the current folder, with an empty gamedata/ in it. SetUp may
// run again inside a test, after a TearDown, over the same folder.
class GameDataFolderTest : public TempFolderTest {
 protected:
  void SetUp() override { std::filesystem::create_directory(Folder.Path() / "gamedata"); }
};
