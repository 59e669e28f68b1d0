/*
 * Clicks the dialog's start, reset and web buttons and checks the files, globals, message boxes
 * and dialog that result. Each test puts its files in place before ShowForm, whose first
 * activation shows the stored settings. A failing save is brought about by a folder standing at
 * the file's name; MessageWatch then records the box while a MessageBoxCloser plays the user who
 * closes it. Clicks take effect as FLTK's loop turns, so outcomes are awaited with RunUntil.
 */
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "launcher/main_form.h"
#include "tests/launcher_x11/main_form_fixture.h"
#include "tests/support/platform/door_recorder.h"
#include "tests/support/platform/scoped_variable.h"
#include "tests/support/x11/message_box_steps.h"

using namespace std::string_literals;

TEST_F(MainFormTest, StartThatCannotSaveTheSettingsSaysSoAndLeavesTheDialogUsable) {
  // A folder where the file should be: no save can replace it, whoever runs the test.
  std::filesystem::create_directory(SettingsFileName);
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  ASSERT_TRUE(ClickOn(ItemButton(*Form->RadioGroup1, 1)));
  ASSERT_TRUE(ClickOn(ItemButton(*Form->RadioGroup3, 1)));
  // Window, 256 colours and music off. For the screen and the music the item index runs against
  // the stored flag, so {1, 0, 1} has to become FullScreen 0, ColorDepth 8 and MusicOn 0.
  ASSERT_TRUE(RunUntil([this] { return Choices() == std::vector<int>{1, 0, 1}; }));

  // Both are set up before the click, since the box can come up as soon as FLTK handles it.
  MessageWatch Messages;
  MessageBoxCloser User("^Snorl Wumple$");
  ASSERT_TRUE(ClickOn(Form->btnStart->Widget()));
  ASSERT_TRUE(RunUntil([&] { return !Messages.Boxes().empty(); }));
  // The box belongs to this process, so FltkStep is passed to keep FLTK turning during the wait.
  ASSERT_TRUE(User.Closed(FltkStep));
  EXPECT_TRUE(Messages.ShowedOne("Snorl Wumple", "Unable to create file \"setting.dat\""));

  // The choices were taken, the game was not started.
  EXPECT_EQ(Settings.FullScreen, 0);
  EXPECT_EQ(Settings.ColorDepth, 8);
  EXPECT_EQ(Settings.MusicOn, 0);
  EXPECT_EQ(MusicEnabled, 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(SettingsFileName));

  EXPECT_TRUE(Form->Visible());
  EXPECT_TRUE(Form->Enabled());
  for (const TControl* Control : {static_cast<const TControl*>(Form->RadioGroup1.get()),
                                  static_cast<const TControl*>(Form->RadioGroup2.get()),
                                  static_cast<const TControl*>(Form->RadioGroup3.get()),
                                  static_cast<const TControl*>(Form->btnStart.get()),
                                  static_cast<const TControl*>(Form->btnReset.get())}) {
    EXPECT_TRUE(Control->Enabled()) << Control->Caption();
  }
  // A click that still changes the colours shows that no modal box is left in the way.
  ASSERT_TRUE(ClickOn(ItemButton(*Form->RadioGroup2, 1)));
  EXPECT_TRUE(RunUntil([this] { return Choices() == std::vector<int>{1, 1, 1}; }));
}

TEST_F(MainFormTest, ResetHiScoreWritesFourZeroBytesAtOnceWithoutAQuestion) {
  // The first four bytes are 10000, lowest byte first (0x2710), and a fifth follows. The reset
  // must replace the whole file: overwriting only the first four bytes would leave the 07 and fail
  // the comparison.
  WriteFileBytes(HiScoreFileName, "\x10\x27\x00\x00\x07"s);
  HiScore = 10000;
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  MessageWatch Messages;
  ASSERT_TRUE(ClickOn(Form->btnReset->Widget()));
  ASSERT_TRUE(RunUntil([] { return ReadFileBytes(HiScoreFileName) == "\0\0\0\0"s; }));
  EXPECT_EQ(HiScore, 0u);
  EXPECT_TRUE(Messages.Boxes().empty());
  EXPECT_TRUE(Form->Visible());
}

TEST_F(MainFormTest, ResetHiScoreThatCannotSaveSaysSo) {
  std::filesystem::create_directory(HiScoreFileName);
  HiScore = 10000;
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  MessageWatch Messages;
  MessageBoxCloser User("^Snorl Wumple$");
  ASSERT_TRUE(ClickOn(Form->btnReset->Widget()));
  ASSERT_TRUE(RunUntil([&] { return !Messages.Boxes().empty(); }));
  ASSERT_TRUE(User.Closed(FltkStep));
  EXPECT_TRUE(Messages.ShowedOne("Snorl Wumple", "Unable to create file \"hiscore1.dat\""));
  // The score in memory is zero even though the file could not be written.
  EXPECT_EQ(HiScore, 0u);
  EXPECT_TRUE(Form->Visible());
  EXPECT_TRUE(Form->Enabled());
}

// The desktop's opener is a recorder of how it was started, first on the path.
TEST_F(MainFormTest, TheWebButtonHandsTheMakersPageToTheDesktopsOpener) {
  const std::filesystem::path Bin = Folder.Path() / "bin";
  std::filesystem::create_directory(Bin);
  std::filesystem::create_symlink(DoorRecorder, Bin / "xdg-open");
  const char* Path = getenv("PATH");
  // The old path stays behind the new folder, so other programs are still found. getenv returns
  // null when PATH is not set, and a null pointer must not be added to a string.
  ScopedVariable OpenerFirst("PATH", Bin.string() + ":" + (Path ? Path : ""));
  DoorRecorderLog Opener(Folder.File("opener.log"));

  WriteFileBytes(SettingsFileName, "\x00\x10\x00"s);
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  // Moves the colours away from the stored 16 bits without saving. If the web button made the
  // dialog read the file again, the last check would see {1, 1, 1} instead of {1, 0, 1}.
  ASSERT_TRUE(ClickOn(ItemButton(*Form->RadioGroup2, 0)));
  ASSERT_TRUE(RunUntil([this] { return Choices() == std::vector<int>{1, 0, 1}; }));
  MessageWatch Messages;
  ASSERT_TRUE(ClickOn(Form->btnGoto->Widget()));
  // The opener runs as a process of its own, so the log may be missing or half written at first;
  // the newline marks a finished entry.
  ASSERT_TRUE(RunUntil([&] { return Opener.Log().ends_with("\n"); }))
      << "the opener was not started";

  // The address is the opener's one argument.
  const std::string Expected =
      "argv=\"xdg-open\" \"http://www.quillmoor.example/index.php?pagina=home&numpag=1&lang=eng\";";
  // Only the start of the log is compared. The semicolon in the expected text ends the argument
  // list, so a second argument would fail here.
  EXPECT_EQ(Opener.Log().substr(0, Expected.size()), Expected);
  // The host named on the button is the page's.
  EXPECT_EQ(Form->btnGoto->Caption(), "  www.quillmoor.example");
  // The dialog stays as it was.
  EXPECT_TRUE(Messages.Boxes().empty());
  EXPECT_TRUE(Form->Visible());
  EXPECT_EQ(Choices(), (std::vector<int>{1, 0, 1}));
}
