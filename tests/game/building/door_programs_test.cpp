#include "game/building/door_programs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/platform/door_recorder.h"
#include "tests/support/platform/temp_dir.h"

namespace {

// The show mode the player passes (a normal window).
constexpr int32_t ShowNormal = 1;

// In double quotes, as a command line's word or as the recorder writes an argument; for text
// that holds no quote or backslash.
std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

std::string CurrentFolder() { return std::filesystem::current_path().string(); }

}  // namespace

TEST(ExecAndWait, ReturnsTheExitCodeOrMinusOneWhenNothingStarted) {
  struct Row {
    const char* Name;
    std::string Line;
    int32_t Expected;
  };
  const Row Rows[] = {
      {"exit 0", "true", 0},
      {"exit 3", R"(sh -c "exit 3")", 3},
      {"exit 255", R"(sh -c "exit 255")", 255},
      {"killed by a signal", R"(sh -c "kill -KILL $$")", 128 + 9},
      {"empty line", "", -1},
      {"blanks only", " \t ", -1},
      {"leading blank names no program", " true", -1},
      {"empty quoted program", R"("" true)", -1},
      {"missing program", "snorl-no-such-door-program a b", -1},
      {"zero byte first", std::string("\0true", 5), -1},
  };
  for (const Row& R : Rows) EXPECT_EQ(ExecAndWait(R.Line, ShowNormal), R.Expected) << R.Name;
}

using ExecAndWaitRecorded = DoorRecorderTest;

TEST_F(ExecAndWaitRecorded, ALineOf515CharactersRunsAndOneOf516StartsNothing) {
  const std::string Start = Quoted(DoorRecorder) + " ";
  ASSERT_LT(Start.size(), 515u);
  const std::string Padding(515 - Start.size(), 'x');

  EXPECT_EQ(ExecAndWait(Start + Padding + "y", ShowNormal), -1);
  EXPECT_EQ(Log(), "");

  ASSERT_EQ((Start + Padding).size(), 515u);
  EXPECT_EQ(ExecAndWait(Start + Padding, ShowNormal), 0);
  EXPECT_EQ(Log(), RecordedLine(Quoted(DoorRecorder) + " " + Quoted(Padding), CurrentFolder()));
}

TEST_F(ExecAndWaitRecorded, AZeroByteEndsTheLine) {
  const std::string Seen = RecordedLine(Quoted(DoorRecorder) + R"( "seen")", CurrentFolder());
  EXPECT_EQ(ExecAndWait(Quoted(DoorRecorder) + " seen" + '\0' + " unseen", ShowNormal), 0);
  EXPECT_EQ(Log(), Seen);

  // The whole line has to fit, even the part after the zero byte.
  EXPECT_EQ(ExecAndWait(Quoted(DoorRecorder) + '\0' + std::string(600, 'x'), ShowNormal), -1);
  EXPECT_EQ(Log(), Seen);
}

TEST_F(ExecAndWaitRecorded, TheProgramGetsTheWordsOfTheLine) {
  EXPECT_EQ(
      ExecAndWait(Quoted(DoorRecorder) + "  \"a b\"\tc\\\"d e\\\\\\\\\"f g\" \"\" h\\i $HOME *  ",
                  ShowNormal),
      0);
  EXPECT_EQ(Log(),
            RecordedLine(Quoted(DoorRecorder) + R"( "a b" "c\"d" "e\\\\f g" "" "h\\i" "$HOME" "*")",
                         CurrentFolder()));
}

TEST_F(ExecAndWaitRecorded, RelativePathsAreTakenFromTheCurrentFolder) {
  const std::string Here = std::filesystem::canonical(Folder.Path()).string();
  ScopedChdir InFolder(Here);
  std::filesystem::copy_file(DoorRecorder, "prog");
  WriteFileBytes("in.txt", "door data\n");

  EXPECT_EQ(ExecAndWait("./prog in.txt", ShowNormal), 0);
  EXPECT_EQ(Log(), RecordedLine(R"("./prog" "in.txt")", Here));
  EXPECT_EQ(ExecAndWait("cp in.txt out.txt", ShowNormal), 0);
  EXPECT_EQ(ReadFileBytes(Folder.File("out.txt")), "door data\n");
}

TEST(ExecAndWait, ReturnsWhenTheProgramEndsThoughAProgramItStartedRunsOn) {
  TempDir Folder;
  ScopedChdir InFolder(Folder.Path());
  ASSERT_EQ(mkfifo("gate", 0600), 0);

  // The background cat cannot end before something writes into the gate, which only this
  // test does, after the call has returned.
  EXPECT_EQ(ExecAndWait(R"(sh -c "cat gate > /dev/null 2>&1 &")", ShowNormal), 0);
  const int Gate = open("gate", O_WRONLY);
  ASSERT_GE(Gate, 0);
  EXPECT_EQ(write(Gate, "go\n", 3), 3);
  close(Gate);
}
