/*
 * Checks the include rules on the real source tree, then on small trees made to break or keep one
 * rule at a time. The made trees hold a single file each and go through the same IncludeFaults
 * call as the real one, so the tests cover the walk over the folders and the reading of lines as
 * well as the rules. Listed turns the faults into the message shown on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/layers/include_layers.h"
#include "tests/support/platform/temp_dir.h"

namespace {

// Each fault starts with a line break and an indent, so the list begins below the message it is
// appended to; no faults give an empty string.
std::string Listed(const std::vector<std::string>& Faults) {
  std::string All;
  for (const std::string& Fault : Faults) All += "\n  " + Fault;
  return All;
}

TEST(Layers, EveryIncludeOfTheTreePointsDown) {
  // SNORL_SOURCE_DIR must name the root of the tree: from any other folder the prefixes would not
  // match, and a root without the source folders would give no faults at all.
  const std::vector<std::string> Faults = IncludeFaults(SNORL_SOURCE_DIR);
  EXPECT_TRUE(Faults.empty()) << "includes against the layers (tests/layers/include_layers.h):"
                              << Listed(Faults);
}

// The include stands on the second line of each made file, after a comment, so the expected faults
// say ":2:" and a line count that began at 0 or skipped other lines would show. The row for a file
// of no layer expects no line number, as its includes are not read.
TEST(Layers, AWrongIncludeIsNamedWithItsFileLineAndHeader) {
  struct Row {
    const char* Name;
    const char* File;
    const char* Header;
    std::string Fault;  // empty: none
  };
  const std::string Above = " layer, above its own ";
  // The headers named here are never created: the check goes by their names alone. Rows come in
  // allowed and forbidden pairs where a border matters, such as tools/datagen, which may include
  // engine/ and data/ but not game/.
  const Row Rows[] = {
      {"the engine on the platform", "engine/a.cpp", "platform/tick_count.h", ""},
      {"the engine on the game", "engine/a.cpp", "game/main_loop/game_state.h",
       "engine/a.cpp:2: includes \"game/main_loop/game_state.h\" of the game" + Above +
           "engine layer"},
      {"the game on the launcher", "game/building/a.h", "launcher/main_form.h",
       "game/building/a.h:2: includes \"launcher/main_form.h\" of the launcher" + Above +
           "game layer"},
      {"a build tool on the game", "tools/scrambler/a.cpp", "game/records/descramble.h",
       "tools/scrambler/a.cpp:2: includes \"game/records/descramble.h\" of the game" + Above +
           "tools layer"},
      {"a build tool on the alphabet and the shared data", "tools/datagen/a.cpp",
       "engine/charset.h", ""},
      {"a build tool on the shared data", "tools/datagen/a.cpp", "data/sound_files.h", ""},
      {"the engine on the shared data", "engine/a.cpp", "data/sound_files.h",
       "engine/a.cpp:2: includes \"data/sound_files.h\" of the data" + Above + "engine layer"},
      {"a file writer on the engine", "tools/bank_writer/a.cpp", "engine/sprite.h",
       "tools/bank_writer/a.cpp:2: includes \"engine/sprite.h\" of the engine" + Above +
           "writers layer"},
      {"the engine's tests on a file writer", "tests/engine/a_test.cpp",
       "tools/bank_writer/bank_writer.h", ""},
      {"the engine's tests on the game's support", "tests/engine/a_test.cpp",
       "tests/support/game/player_fixtures.h",
       "tests/engine/a_test.cpp:2: includes \"tests/support/game/player_fixtures.h\" of the game" +
           Above + "engine layer"},
      {"the engine's support on the game", "tests/support/engine/a.cpp", "game/records/settings.h",
       "tests/support/engine/a.cpp:2: includes \"game/records/settings.h\" of the game" + Above +
           "engine layer"},
      {"the platform's window tests on the windows' support", "tests/platform_x11/a_test.cpp",
       "tests/support/x11/x_input.h", ""},
      {"the tools' tests on the game", "tests/datagen/a_test.cpp", "game/building/level_file.h",
       "tests/datagen/a_test.cpp:2: includes \"game/building/level_file.h\" of the game" + Above +
           "tools layer"},
      {"the game's tests on a build tool", "tests/game/records/a_test.cpp",
       "tools/scrambler/scramble.h", ""},
      {"product code on its own layer's support", "game/a.cpp", "tests/support/game/game_globals.h",
       "game/a.cpp:2: includes \"tests/support/game/game_globals.h\" of the tests into product "
       "code"},
      {"support on one test program's folder", "tests/support/game/a.h",
       "tests/game/records/saved_files_test.h",
       "tests/support/game/a.h:2: includes \"tests/game/records/saved_files_test.h\" of one test "
       "program's own folder into the tests' support"},
      {"a benchmark on the launcher", "bench/a.cpp", "launcher/main_form.h", ""},
      {"the launcher on the dialog's generated icon", "launcher/a.cpp", "dialog_icon.h", ""},
      {"a header of no layer", "game/a.cpp", "gaem/a.h",
       "game/a.cpp:2: includes \"gaem/a.h\", which lies in no layer"},
      {"a file of no layer", "tests/support/a.h", "platform/tick_count.h",
       "tests/support/a.h: lies in no layer"},
  };
  for (const Row& R : Rows) {
    // A new folder for every row, since a file left from an earlier row would add its own fault to
    // this one's list.
    const TempDir Tree;
    const std::filesystem::path File = Tree.Path() / R.File;
    std::filesystem::create_directories(File.parent_path());
    WriteFileBytes(File.string(), std::string("// one include\n#include \"") + R.Header + "\"\n");
    // No fault is an empty list, not a list with an empty string in it. Comparing whole lists also
    // catches a second fault reported for the same include.
    const std::vector<std::string> Expected =
        R.Fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{R.Fault};
    EXPECT_EQ(IncludeFaults(Tree.Path()), Expected) << R.Name;
  }
}

// Whether a line was read is seen from outside through a fault: the file lies in engine/, which
// may not include game/, so a line taken as an include gives exactly one fault and a line passed
// over gives none.
TEST(Layers, EveryWayOfWritingAnIncludeIsRead) {
  struct Row {
    const char* Line;
    bool Read;  // as an include of "game/x.h"
  };
  // The three lines that are read differ in the blanks before the #, after it and before the
  // quote, and in what follows the closing quote. The others drop out at different steps: the
  // angle bracket in place of the quote, the slash in place of the #, and a directive other than
  // include.
  const Row Rows[] = {
      {"#include \"game/x.h\"", true},
      {"  #  include \"game/x.h\"", true},
      {"\t#include\t\"game/x.h\"  // why", true},
      {"#include <game/x.h>", false},
      {"// #include \"game/x.h\"", false},
      {"#pragma once", false},
  };
  for (const Row& R : Rows) {
    const TempDir Tree;
    std::filesystem::create_directories(Tree.Path() / "engine");
    WriteFileBytes(Tree.File("engine/a.cpp"), std::string(R.Line) + "\n");
    const std::vector<std::string> Faults = IncludeFaults(Tree.Path());
    // The count is enough here; the wording of the fault is compared in the test above.
    EXPECT_EQ(Faults.size(), R.Read ? 1u : 0u) << R.Line << Listed(Faults);
  }
}

}  // namespace
