/*
 * Runs the built program as a child process on an X display and judges it from outside, by its
 * windows, exit status, messages and the files it leaves. The fixture supplies a program folder
 * and an unrelated starting folder. A test with windows puts its files in place, calls Start(),
 * waits for a window by title pattern, then clicks or types into it. The program runs on its own
 * time, so a step first waits for the window or file it needs, and the exit status is compared
 * once the process has ended.
 */
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "tests/support/game/game_data_links.h"
#include "tests/support/launcher/dialog_middles.h"
#include "tests/support/launcher/program_folder.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/x11/child_process.h"
#include "tests/support/x11/program_steps.h"
#include "tests/support/x11/x_input.h"

using namespace std::string_literals;

namespace {

// Titles are matched as patterns, so the anchors matter: without its final $, the message box's
// "^Snorl Wumple$" would match this dialog as well.
constexpr char DialogTitle[] = "^Snorl Wumple Options$";

// The built program in a program folder of its own, started by the user from another folder; the
// sound goes nowhere (the test program's main chose SDL's dummy audio driver).
class ProgramTest : public ::testing::Test {
 protected:
  void Start() {
    // A child inherits the working directory current when it is created, so the change is needed
    // only around this call.
    ScopedChdir InElsewhere(Elsewhere.Path());
    Program = std::make_unique<ChildProcess>(std::vector<std::string>{Folder.Program()});
  }

  // A file the program wrote by a bare name, without its own folder in front, would land here and
  // make this false.
  bool ElsewhereEmpty() const { return std::filesystem::is_empty(Elsewhere.Path()); }

  // Returns the result instead of asserting, because a fatal assertion in a helper would leave
  // just the helper; the caller's ASSERT_TRUE ends the test.
  static ::testing::AssertionResult PressStart(XWindowId Dialog) {
    const TWindowPoint StartButton = MiddleOf(TMainFormComponent::btnStart);
    return ClickAt(Dialog, StartButton.X, StartButton.Y);
  }

  ProgramFolder Folder{SNORL_PROGRAM, SNORL_PROGRAM_DIR};
  TempDir Elsewhere;
  // Null until Start() runs. Members are destroyed in reverse order, so the child goes before the
  // two folders it works in.
  std::unique_ptr<ChildProcess> Program;
  const std::string GameTitle = ExactTitle(Descramble(DescrambleKey, WindowCaption));
};

// A window's class and _NET_WM_ICON as xprop reads them, the icon as one line of numbers.
std::string ClassAndIcon(XWindowId Window) {
  // The "$0+" in the format makes xprop print the whole list of 32-bit values joined by commas,
  // which is the form IconLine() builds.
  return RunProcess({"xprop", "-id", std::to_string(Window), "-f", "_NET_WM_ICON", "32c",
                     " = $0+\\n", "WM_CLASS", "_NET_WM_ICON"},
                    std::chrono::seconds(10))
      .Output;
}

// The closing newline is part of the match, so a longer value cannot pass for this one.
constexpr char ProgramClass[] = "WM_CLASS(STRING) = \"snorl-wumple\", \"Snorl-wumple\"\n";

// The _NET_WM_ICON line of a picture: its size, then one opaque 0xAARRGGBB a pixel, rows from
// the top.
std::string IconLine(const std::string& BitmapFile) {
  SDL_Surface* Picture = SDL_LoadBMP(BitmapFile.c_str());
  if (!Picture) return "no picture: " + std::string(SDL_GetError());
  std::string Line =
      "_NET_WM_ICON(CARDINAL) = " + std::to_string(Picture->w) + ", " + std::to_string(Picture->h);
  SDL_LockSurface(Picture);
  const int Bytes = Picture->format->BytesPerPixel;
  for (int Y = 0; Y < Picture->h; ++Y) {
    for (int X = 0; X < Picture->w; ++X) {
      const Uint8* At = static_cast<const Uint8*>(Picture->pixels) + Y * Picture->pitch + X * Bytes;
      Uint32 Value = 0;
      // Lowest byte first: bytes 0x11, 0x22, 0x33 give 0x332211, the value SDL_GetRGB expects on a
      // little-endian machine.
      for (int B = 0; B < Bytes; ++B) Value |= static_cast<Uint32>(At[B]) << (8 * B);
      Uint8 Red, Green, Blue;
      SDL_GetRGB(Value, Picture->format, &Red, &Green, &Blue);
      // Red 255, green 128 and blue 0 give 0xFFFF8000, printed as 4294934528; the unsigned
      // constant keeps the number from turning negative.
      Line += ", " + std::to_string(0xFF000000u | Red << 16 | Green << 8 | Blue);
    }
  }
  SDL_UnlockSurface(Picture);
  SDL_FreeSurface(Picture);
  return Line + "\n";
}

}  // namespace

TEST_F(ProgramTest, StartsAsTheOptionsDialogWhoseStartRunsTheGameUntilQ) {
  // The s suffix keeps all three bytes; read as a plain C string, the text would end at its
  // leading zero byte.
  WriteFileBytes(Folder.File("setting.dat"), "\x00\x10\x00"s);
  // Not all zero, so that the reset to four zero bytes can be told from no reset.
  WriteFileBytes(Folder.File("hiscore1.dat"), "\x10\x27\x00\x00"s);
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  EXPECT_EQ(WindowSize(Dialog), "456x280");
  // What the program writes lands beside it too.
  const TWindowPoint ResetButton = MiddleOf(TMainFormComponent::btnReset);
  ASSERT_TRUE(ClickAt(Dialog, ResetButton.X, ResetButton.Y));
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The click is handled in the other process, so the file is read again until it holds the four
  // zero bytes; a half-written file merely costs another round.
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
  // PressKeys() names no window: the key goes where the focus is, so the focus must be set first.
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
  // A directory under the file's name makes opening it for writing fail for any user, root
  // included, which file permissions would not.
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

// A task bar shows the dialog, its message boxes and the game's window as one program, and the
// game's window with the program's own icon.
TEST_F(ProgramTest, EveryWindowSharesOneClassAndTheGameWindowShowsTheIcon) {
  WriteFileBytes(Folder.File("setting.dat"), "\x00\x10\x00"s);
  // RESET HI-SCORE cannot save: a message box.
  std::filesystem::create_directory(Folder.File("hiscore1.dat"));
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  std::string Properties = ClassAndIcon(Dialog);
  EXPECT_NE(Properties.find(ProgramClass), std::string::npos) << "the dialog:\n" << Properties;

  const TWindowPoint ResetButton = MiddleOf(TMainFormComponent::btnReset);
  ASSERT_TRUE(ClickAt(Dialog, ResetButton.X, ResetButton.Y));
  const XWindowId Message = WaitForWindow("^Snorl Wumple$");
  ASSERT_NE(Message, 0u) << "no message box";
  Properties = ClassAndIcon(Message);
  EXPECT_NE(Properties.find(ProgramClass), std::string::npos) << "the message box:\n" << Properties;
  ASSERT_TRUE(FocusWindow(Message));
  ASSERT_TRUE(PressKeys({"Escape"}));

  const TWindowPoint StartButton = MiddleOf(TMainFormComponent::btnStart);
  ASSERT_TRUE(ClickAt(Dialog, StartButton.X, StartButton.Y));
  const XWindowId Game = WaitForWindow(GameTitle);
  ASSERT_NE(Game, 0u) << "no game window";
  Properties = ClassAndIcon(Game);
  EXPECT_NE(Properties.find(ProgramClass), std::string::npos) << "the game:\n" << Properties;
  const std::string Icon = IconLine(Folder.File("icon.bmp"));
  EXPECT_NE(Properties.find(Icon), std::string::npos) << "the game:\n"
                                                      << Properties << "\nnot\n"
                                                      << Icon;
  ASSERT_TRUE(FocusWindow(Game));
  ASSERT_TRUE(PressKeys({"q"}));
  ASSERT_TRUE(EndsWithin(*Program));
  EXPECT_EQ(Program->ExitCode(), 0);
}

TEST_F(ProgramTest, WithoutAnXDisplayItSaysWhatDisplayMustNameAndEndsWithStatus1) {
  struct Row {
    const char* Name;
    std::vector<std::string> Environment;
    std::string Said;
  };
  const std::string Advice = "; DISPLAY must name the X display to show the game on, such as :0\n";
  const Row Rows[] = {
      {"DISPLAY not set",
       {"-u", "DISPLAY"},
       "snorl-wumple: no X display could be opened: DISPLAY is not set" + Advice},
      {"no display at DISPLAY",
       {"DISPLAY=:65000"},
       "snorl-wumple: no X display could be opened: DISPLAY is \":65000\", where none answers" +
           Advice},
  };
  for (const Row& R : Rows) {
    std::vector<std::string> Args = {"env"};
    Args.insert(Args.end(), R.Environment.begin(), R.Environment.end());
    // What the program says on its standard error, read as its output.
    for (const char* Arg : {"sh", "-c", "exec \"$0\" 2>&1"}) Args.push_back(Arg);
    Args.push_back(Folder.Program());
    const ProcessResult Result = RunProcess(Args, ProgramEndLimit);
    ASSERT_TRUE(Result.Finished) << R.Name;
    EXPECT_EQ(Result.ExitCode, 1) << R.Name;
    EXPECT_EQ(Result.Output, R.Said) << R.Name;
  }
  EXPECT_FALSE(std::filesystem::exists(Folder.File("setting.dat")));
}

TEST_F(ProgramTest, AGameThatCannotGoOnSaysSoInABoxUnderItsNameAndEndsWithStatus1) {
  WriteFileBytes(Folder.File("setting.dat"), "\x00\x10\x00"s);
  // remove() deletes a link itself and not what it points to; the name must be free before the
  // reduced set of game data takes it.
  std::filesystem::remove(Folder.File("gamedata"));
  LinkGameDataWithout(SNORL_PROGRAM_DIR, Folder.File("gamedata"), "Quillmoor.abk");
  Start();
  const XWindowId Dialog = WaitForWindow(DialogTitle);
  ASSERT_NE(Dialog, 0u) << "no dialog";
  ASSERT_TRUE(PressStart(Dialog));

  const XWindowId Message = WaitForWindow("^Snorl Wumple$");
  ASSERT_NE(Message, 0u) << "no message box";
  EXPECT_FALSE(WindowShown(GameTitle)) << "the game's window is still shown";
  // A zero wait asks for the state at this moment; true would mean the process had ended.
  EXPECT_FALSE(Program->Poll(std::chrono::milliseconds(0))) << "ended before the box was answered";
  ASSERT_TRUE(FocusWindow(Message));
  ASSERT_TRUE(PressKeys({"Escape"}));
  ASSERT_TRUE(EndsWithin(*Program));
  EXPECT_EQ(Program->ExitCode(), 1);
}
