/*
 * Puts the bitmap loader and the wave loader through the same checks by way of the MediaLoads
 * table, whose rows pair a file's name with a function that writes it and one that tells whether
 * it loads. A good file and a missing one must leave stderr empty, while something unreadable
 * under that name must give one line on it.
 */
#include "engine/media_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/icon_bitmap.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/platform/files_in_the_way.h"

namespace {

// The engine's audio output is open, as it is when the game loads its sounds.
using MediaFileTest = EngineTest;

struct TMediaLoad {
  const char* Name;  // of the file
  std::function<void(const std::string&)> Write;
  std::function<bool(const char*)> Loads;
};

const TMediaLoad MediaLoads[] = {
    {"icon.bmp", WriteIconBitmap, [](const char* Name) { return LoadBitmapFile(Name) != nullptr; }},
    {"gamedata/step.wav", [](const std::string& Path) { WriteWaveFile(Path, 1); },
     [](const char* Name) { return LoadWaveFile(Name) != nullptr; }},
};

}  // namespace

TEST_F(MediaFileTest, AFileLoadsAndAMissingOneGivesNothingQuietly) {
  for (const TMediaLoad& Load : MediaLoads) {
    Load.Write(Load.Name);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Load.Loads(Load.Name)) << Load.Name;
    std::filesystem::remove(Load.Name);
    EXPECT_FALSE(Load.Loads(Load.Name)) << Load.Name << " missing";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << Load.Name;
  }
}

TEST_F(MediaFileTest, WhatIsNoRegularFileOrFailsToReadGivesNothingAndIsToldOnce) {
  for (const TMediaLoad& Load : MediaLoads) {
    for (const TFileInTheWay& Case : FilesInTheWay) {
      // remove_all also clears a directory with files in it and does not mind a missing name, so
      // each round starts from a free name.
      std::filesystem::remove_all(Load.Name);
      const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, Load.Name);
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(Load.Loads(Load.Name)) << Load.Name << ", " << Case.Name;
      // The whole of stderr is compared, so a repeated message or a second line fails too.
      EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                std::string("snorl-wumple: ") + Load.Name + ": " + Case.Reason + "\n")
          << Load.Name << ", " << Case.Name;
      if (Fifo) {
        EXPECT_FALSE(Fifo->ReaderWaited()) << Load.Name << ", " << Case.Name;
      }
    }
  }
}
