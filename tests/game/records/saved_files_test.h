#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/records/hi_score.h"
#include "game/records/settings.h"
#include "tests/support/platform/temp_dir.h"

// An empty program folder as the current folder, and the settings and best score
// back at their start-up values.
class SavedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings = {};
    HiScore = 0;
  }

  // The names in the program folder, to see that no temporary file stays.
  std::set<std::string> FolderNames() const {
    std::set<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder.Path())) {
      Names.insert(Entry.path().filename().string());
    }
    return Names;
  }

  TempDir Folder;
  ScopedChdir InFolder{Folder.Path()};
};

inline bool operator==(const TSettings& A, const TSettings& B) {
  return A.FullScreen == B.FullScreen && A.ColorDepth == B.ColorDepth && A.MusicOn == B.MusicOn;
}

inline std::ostream& operator<<(std::ostream& Out, const TSettings& S) {
  return Out << "{" << int(S.FullScreen) << ", " << int(S.ColorDepth) << ", " << int(S.MusicOn)
             << "}";
}
