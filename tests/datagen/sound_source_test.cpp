/*
 * Feeds the generator one faulty source at a time and checks that it throws a message holding the
 * expected text. Each row of the table gets a fresh assets folder with a single file in it, and
 * the row's path decides whether WriteSounds or WriteTune reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/platform/error_of.h"
#include "tests/support/platform/temp_dir.h"
#include "tools/datagen/datagen.h"

namespace {

// A mistake in a sound or tune source stops the generator with the file and the
// line to look at.
TEST(SoundSources, MistakesNameTheFileAndLine) {
  struct Row {
    const char* Case;
    const char* File;  // under the assets folder
    std::string Text;
    const char* Where;  // what the message must hold
  };
  const char* Bar = "tempo 120\ntime 4/4\npattern p\nc4/4 r/4 r/2\n";
  const std::string Tune = std::string(Bar) + "track T\nchannel 1\nprogram 1\n";
  const Row Rows[] = {
      {"a setting before any layer", "sounds/dead.sound", "# note\nwave sine\n", "dead.sound:2:"},
      {"an unknown setting", "sounds/dead.sound", "layer\nlevel 0.5\nloud yes\n", "dead.sound:3:"},
      {"a tone without a pitch", "sounds/dead.sound",
       "layer\nlevel 0.5\nenvelope 0:0 0.1:1 0.2:0\n", "dead.sound:1:"},
      {"an envelope that does not end at 0", "sounds/dead.sound",
       "\nlayer\nlevel 0.5\npitch 0:440\nenvelope 0:0 0.1:1\n", "dead.sound:2:"},
      {"times that do not rise", "sounds/dead.sound", "layer\npitch 0:440 0.2:220 0.1:110\n",
       "dead.sound:2:"},
      {"layers that add up past full scale", "sounds/dead.sound",
       "layer\nlevel 0.7\npitch 0:440\nenvelope 0:0 0.1:1 0.2:0\n"
       "layer\nlevel 0.7\npitch 0:440\nenvelope 0:0 0.1:1 0.2:0\n",
       "full scale"},
      {"a note that is not one", "tune/snorltandry.tune", "pattern p\nh4/1\n",
       "snorltandry.tune:2:"},
      {"a length that does not count", "tune/snorltandry.tune", "pattern p\nc4/7\n",
       "snorltandry.tune:2:"},
      {"a pattern short of a bar", "tune/snorltandry.tune", "\npattern p\nc4/2\ntrack T\n",
       "snorltandry.tune:2:"},
      {"a pattern not written", "tune/snorltandry.tune", (Tune + "play q\n"),
       "snorltandry.tune:8:"},
      {"tracks of unequal lengths", "tune/snorltandry.tune",
       (Tune + "play p\ntrack U\nchannel 2\nprogram 1\nplay p*2\n"), "snorltandry.tune:9:"},
      {"two tracks on one channel", "tune/snorltandry.tune",
       (Tune + "play p\ntrack U\nchannel 1\n"), "snorltandry.tune:10:"},
  };
  for (const Row& R : Rows) {
    TempDir Folder;
    const std::filesystem::path Assets = Folder.Path() / "assets";
    std::filesystem::create_directories(Assets / "sounds");
    std::filesystem::create_directories(Assets / "tune");
    std::filesystem::create_directories(Folder.Path() / "gamedata");
    WriteFileBytes((Assets / R.File).string(), R.Text);
    const std::string Error = ErrorOf<std::runtime_error>([&] {
      if (std::string(R.File).starts_with("sounds/")) {
        WriteSounds(Assets, Folder.Path());
      } else {
        WriteTune(Assets, Folder.Path());
      }
    });
    // Checked apart from the text, so that a faulty source which is accepted is reported as "no
    // error".
    EXPECT_FALSE(Error.empty()) << R.Case << ": no error";
    EXPECT_NE(Error.find(R.Where), std::string::npos) << R.Case << ": " << Error;
  }
}

}  // namespace
