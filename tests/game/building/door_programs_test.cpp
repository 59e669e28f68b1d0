#include "game/building/door_programs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

TEST_F(ExecAndWaitRecorded, ABareNameRunsTheProgramBesideTheGameWhateverThePath) {
  // The recorder is built beside this test program, which stands for the game.
  const std::string Name = std::filesystem::path(DoorRecorder).filename().string();
  ScopedVariable Path("PATH", Folder.Path().string());
  EXPECT_EQ(ExecAndWait(Name + " shipped", ShowNormal), 0);
  EXPECT_EQ(Log(), RecordedLine(Quoted(Name) + " " + Quoted("shipped"), CurrentFolder()));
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

TEST(ExecAndWait, ALineThatStartsNoProgramIsToldOnStandardError) {
  struct Row {
    const char* Name;
    std::string Line;
    std::string Said;
  };
  const std::string TooLong = "true " + std::string(511, 'x');
  const Row Rows[] = {
      {"missing program", "snorl-no-such-door-program a b",
       "\"snorl-no-such-door-program a b\": No such file or directory"},
      {"a folder", "/ a", "\"/ a\": Permission denied"},
      {"empty line", "", "\"\": it names no program"},
      {"blanks only", " \t ", "\" \t \": it names no program"},
      {"longer than 515 characters", TooLong,
       "\"" + TooLong + "\": it is longer than 515 characters"},
  };
  for (const Row& R : Rows) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ExecAndWait(R.Line, ShowNormal), -1) << R.Name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "snorl-wumple: cannot start the door's line " + R.Said + "\n")
        << R.Name;
  }
}

// Ignored or blocked here, as SDL's start-up and a shell's "&" leave the game.
class GameSignals {
 public:
  GameSignals() {
    for (const int Signal : {SIGINT, SIGQUIT, SIGALRM, SIGPIPE}) {
      struct sigaction Ignore {};
      Ignore.sa_handler = SIG_IGN;
      sigaction(Signal, &Ignore, &Old[Signal]);
    }
    sigset_t Blocked;
    sigemptyset(&Blocked);
    for (const int Signal : {SIGUSR1, SIGTERM, SIGALRM, SIGCHLD}) sigaddset(&Blocked, Signal);
    pthread_sigmask(SIG_BLOCK, &Blocked, &OldMask);
  }
  ~GameSignals() {
    pthread_sigmask(SIG_SETMASK, &OldMask, nullptr);
    for (const int Signal : {SIGINT, SIGQUIT, SIGALRM, SIGPIPE}) {
      sigaction(Signal, &Old[Signal], nullptr);
    }
  }
  GameSignals(const GameSignals&) = delete;
  GameSignals& operator=(const GameSignals&) = delete;

 private:
  struct sigaction Old[NSIG] {};
  sigset_t OldMask{};
};

// The value of a field of /proc/<pid>/status, such as "SigIgn": a mask in hexadecimal, bit n - 1
// for signal n.
uint64_t StatusMask(const std::string& Status, const std::string& Field) {
  const std::size_t Start = Status.find("\n" + Field + ":\t");
  if (Start == std::string::npos) return ~uint64_t{0};
  return std::stoull(Status.substr(Start + Field.size() + 3), nullptr, 16);
}

// The signals of a mask that a program can name. glibc keeps two real-time signals for itself
// (its sigaction refuses them, and SIGRTMIN comes after them); its posix_spawn always leaves those
// two ignored, and glibc sets them up itself when it needs them.
uint64_t NameableSignals(uint64_t Mask) {
  sigset_t Nameable;
  sigfillset(&Nameable);
  uint64_t Named = 0;
  for (int Signal = 1; Signal <= 64; ++Signal) {
    if (sigismember(&Nameable, Signal) == 1) Named |= Mask & (uint64_t{1} << (Signal - 1));
  }
  return Named;
}

TEST(ExecAndWait, TheProgramStartsWithEverySignalAtItsDefaultAndNoneBlocked) {
  TempDir Folder;
  ScopedChdir InFolder(Folder.Path());
  {
    const GameSignals Game;
    // cp's /proc/self is cp.
    ASSERT_EQ(ExecAndWait("cp /proc/self/status status.txt", ShowNormal), 0);
  }
  const std::string Status = ReadFileBytes("status.txt");
  EXPECT_EQ(NameableSignals(StatusMask(Status, "SigIgn")), 0u) << Status;
  EXPECT_EQ(StatusMask(Status, "SigBlk"), 0u) << Status;
}
