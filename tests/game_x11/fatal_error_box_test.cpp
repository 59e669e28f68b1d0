/*
 * Runs a probe as a child process in a folder whose game data lacks one file, closes the message
 * box it raises, then checks its exit code and its output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/game/game_data_links.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/x11/child_process.h"
#include "tests/support/x11/message_box_steps.h"
#include "tests/support/x11/program_steps.h"

using namespace std::string_literals;

TEST(FatalErrorBox, AGameThatCannotGoOnSaysWhyInABoxUnderItsNameOnceItsScreenIsGone) {
  // A window at 16 bits without music, and every picture and sound of the build but the logo's.
  TempDir Folder;
  // The s suffix keeps the zero bytes; as a plain literal the text would end at the first one.
  WriteFileBytes(Folder.File("setting.dat"), "\x00\x10\x00"s);
  LinkGameDataWithout(SNORL_PROGRAM_DIR, Folder.Path() / "gamedata", "Quillmoor.abk");
  ScopedChdir InFolder(Folder.Path());
  // Started after the folder change, because the child inherits the current folder and opens
  // gamedata by a relative path.
  ChildProcess Game({FATAL_PROBE});

  MessageBoxCloser User("^Snorl Wumple$");
  ASSERT_TRUE(User.Closed());
  ASSERT_TRUE(EndsWithin(Game));
  EXPECT_EQ(Game.ExitCode(), 1);
  const std::string Said = Game.Output();
  EXPECT_EQ(Said.substr(0, Said.find('\n')), "box \"Snorl Wumple\", game screen gone") << Said;
  EXPECT_NE(
      Said.find(
          "\nsays \"gamedata/Quillmoor.abk: cannot open the file (No such file or directory)\"\n"),
      std::string::npos)
      << Said;
}
