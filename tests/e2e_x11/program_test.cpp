#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "tests/support/child_process.h"
#include "tests/support/dialog_middles.h"
#include "tests/support/game_data_links.h"
#include "tests/support/program_folder.h"
#include "tests/support/program_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_input.h"

using namespace std::string_literals;

namespace {

constexpr char DialogTitle[] = "^Snorl Wumple Options$";

// The built program in a program folder of its own, started by the user from another folder; the
// sound goes nowhere (the test program's main chose SDL's dummy audio driver).
class ProgramTest : public ::testing::Test {
 protected:
  void Start() {
    ScopedChdir InElsewhere(Elsewhere.Path());
    Program = std::make_unique<ChildProcess>(std::vector<std::string>{Folder.Program()});
  }

  bool ElsewhereEmpty() const { return std::filesystem::is_empty(Elsewhere.Path()); }

  static ::testing::AssertionResult PressStart(XWindowId Dialog) {
    const TWindowPoint StartButton = MiddleOf(TMainFormComponent::btnStart);
    return ClickAt(Dialog, StartButton.X, StartButton.Y);
  }

  ProgramFolder Folder{SNORL_PROGRAM, SNORL_PROGRAM_DIR};
  TempDir Elsewhere;
  std::unique_ptr<ChildProcess> Program;
  const std::string GameTitle = ExactTitle(Descramble(DescrambleKey, WindowCaption));
};

}  // namespace

TEST_F(ProgramTest, StartsAsTheOptionsDialogWhoseStartRunsTheGameUntilQ) {
  WriteFileBytes(Folder.File("setting.dat"), "\x00\x10\x00"s);
  WriteFileBytes(Folder.File("hiscore1.dat"), "\x10\x27\x00\x00"s);
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  EXPECT_EQ(WindowSize(Dialog), "456x280");
  // What the program writes lands beside it too.
  const TWindowPoint ResetButton = MiddleOf(TMainFormComponent::btnReset);
  ASSERT_TRUE(ClickAt(Dialog, ResetButton.X, ResetButton.Y));
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ReadFileBytes(Folder.File("hiscore1.dat")) != "\0\0\0\0"s) {
    ASSERT_LT(std::chrono::steady_clock::now(), Deadline) << "the best score was not reset";
    Program->Poll(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(PressStart(Dialog));

  // The window of the settings found beside the program.
  const XWindowId Game = WaitForWindow(GameTitle);
  ASSERT_NE(Game, 0u) << "no game window";
  EXPECT_EQ(WindowSize(Game), "320x256");
  EXPECT_FALSE(WindowShown(DialogTitle)) << "the dialog is still shown";
  ASSERT_TRUE(FocusWindow(Game));
  ASSERT_TRUE(PressKeys({"q"}));
  ASSERT_TRUE(EndsWithin(*Program));
  EXPECT_EQ(Program->ExitCode(), 0);
  EXPECT_EQ(ReadFileBytes(Folder.File("setting.dat")), "\x00\x10\x00"s);
  EXPECT_TRUE(ElsewhereEmpty());
}

TEST_F(ProgramTest, ClosingTheDialogEndsTheProgramWithoutWritingAnything) {
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  ASSERT_TRUE(ClickCloseBox(Dialog));
  ASSERT_TRUE(EndsWithin(*Program));
  EXPECT_EQ(Program->ExitCode(), 0);
  EXPECT_FALSE(std::filesystem::exists(Folder.File("setting.dat")));
  EXPECT_FALSE(std::filesystem::exists(Folder.File("hiscore1.dat")));
  EXPECT_TRUE(ElsewhereEmpty());
}

TEST_F(ProgramTest, AStartThatCannotSaveSaysSoUnderTheProgramsTitleAndStartsNoGame) {
  std::filesystem::create_directory(Folder.File("setting.dat"));
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  ASSERT_TRUE(PressStart(Dialog));
  const XWindowId Message = WaitForWindow("^Snorl Wumple$");
  ASSERT_NE(Message, 0u) << "no message box";
  ASSERT_TRUE(FocusWindow(Message));
  ASSERT_TRUE(PressKeys({"Escape"}));

  EXPECT_TRUE(WindowShown(DialogTitle));
  EXPECT_FALSE(WindowShown(GameTitle));
  ASSERT_TRUE(ClickCloseBox(Dialog));
  ASSERT_TRUE(EndsWithin(*Program));
  EXPECT_EQ(Program->ExitCode(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Folder.File("setting.dat")));
}

TEST_F(ProgramTest, AGameThatCannotGoOnSaysSoInABoxUnderItsNameAndEndsWithStatus1) {
  WriteFileBytes(Folder.File("setting.dat"), "\x00\x10\x00"s);
  std::filesystem::remove(Folder.File("gamedata"));
  LinkGameDataWithout(SNORL_PROGRAM_DIR, Folder.File("gamedata"), "Quillmoor.abk");
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  ASSERT_TRUE(PressStart(Dialog));

  const XWindowId Message = WaitForWindow("^Snorl Wumple$");
  ASSERT_NE(Message, 0u) << "no message box";
  EXPECT_FALSE(WindowShown(GameTitle)) << "the game's window is still shown";
  EXPECT_FALSE(Program->Poll(std::chrono::milliseconds(0))) << "ended before the box was answered";
  ASSERT_TRUE(FocusWindow(Message));
  ASSERT_TRUE(PressKeys({"Escape"}));
  ASSERT_TRUE(EndsWithin(*Program));
  EXPECT_EQ(Program->ExitCode(), 1);
}
