/*
 * Runs the probe program in a child process, clicks the dialog's start button on the X server and
 * checks the game window, the settings file and the report the probe prints. The settings file
 * goes into the row's own folder before the program starts, and is read again while the game
 * window is up. The exit code and the report are checked last, once the q key has ended the
 * program.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "tests/support/launcher/dialog_middles.h"
#include "tests/support/launcher/program_folder.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/x11/child_process.h"
#include "tests/support/x11/program_steps.h"
#include "tests/support/x11/x_input.h"

using namespace std::string_literals;

namespace {

// How the probe finds the dialog at the game's end, with the music switch after it.
std::string ReportAfterStart(int MusicEnabled) {
  return "RadioGroup1 disabled, RadioGroup2 disabled, RadioGroup3 disabled, btnStart disabled, "
         "btnReset disabled, btnGoto enabled; form disabled, hidden; MusicEnabled " +
         std::to_string(MusicEnabled) + "\n";
}

}  // namespace

// The program with the real data in a program folder of its own, SDL on the real X server; the
// sound goes nowhere.
TEST(StartGame, SavesTheChoicesDisablesAndHidesTheDialogAndRunsTheGameUntilQ) {
  // Stored without a value means no settings file at all. The byte strings need the s suffix:
  // "\x00\x10\x00"s keeps its three bytes, where a plain literal turned into a string would stop
  // at the first zero.
  struct Row {
    const char* Name;
    std::optional<std::string> Stored;
    std::string Written;
    std::string GameSize;
    int MusicEnabled;
  };
  const std::string GameTitle = ExactTitle(Descramble(DescrambleKey, WindowCaption));
  for (const Row& R : {
           Row{"no settings file: the layout's choices", std::nullopt, "\x01\x08\x01"s, "640x480",
               1},
           Row{"window, 16 bits, music off", "\x00\x10\x00"s, "\x00\x10\x00"s, "320x256", 0},
           Row{"a depth of 24: the colours shown", "\x00\x18\x01"s, "\x00\x08\x01"s, "320x256", 1},
       }) {
    SCOPED_TRACE(R.Name);
    ProgramFolder Folder(START_PROBE, SNORL_PROGRAM_DIR);
    if (R.Stored) WriteFileBytes(Folder.File("setting.dat"), *R.Stored);
    ChildProcess Program({Folder.Program()});
    const XWindowId Dialog = WaitForWindow("^Snorl Wumple Options$");
    ASSERT_NE(Dialog, 0u) << "no dialog";
    const TWindowPoint StartButton = MiddleOf(TMainFormComponent::btnStart);
    ASSERT_TRUE(ClickAt(Dialog, StartButton.X, StartButton.Y));

    const XWindowId Game = WaitForWindow(GameTitle);
    ASSERT_NE(Game, 0u) << "no game window";
    EXPECT_EQ(WindowSize(Game), R.GameSize);
    EXPECT_FALSE(WindowShown("^Snorl Wumple Options$")) << "the dialog is still shown";
    // Read while the game still runs, so the choices must be saved by then and not at exit. In the
    // last row the stored 0x18 (24) comes back as 0x08.
    EXPECT_EQ(ReadFileBytes(Folder.File("setting.dat")), R.Written);

    // PressKeys names no window, so the game gets the focus first.
    ASSERT_TRUE(FocusWindow(Game));
    ASSERT_TRUE(PressKeys({"q"}));
    ASSERT_TRUE(EndsWithin(Program));
    EXPECT_EQ(Program.ExitCode(), 0);
    EXPECT_EQ(Program.Output(), ReportAfterStart(R.MusicEnabled));
  }
}
