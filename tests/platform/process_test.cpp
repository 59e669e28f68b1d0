/*
 * Starts real child processes and checks their results, arguments, environment, current folder and
 * open descriptors. Most tests run a recorder program, which logs how it was called, and compare
 * its log with the line expected for that call. RunAndWait joins StartProcess and WaitForProcess,
 * so the log and any file the child writes are complete when it returns. PATH and the current
 * folder belong to the whole test process, so they are changed through scoped objects.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_file.h"
#include "tests/support/platform/door_recorder.h"
#include "tests/support/platform/scoped_variable.h"
#include "tests/support/platform/temp_dir.h"

namespace {

// The child's result, or nothing when no child was started.
std::optional<int> RunAndWait(const std::vector<std::string>& Words) {
  // Keeps a failed start apart from a child that ran and failed: the first gives no value, the
  // second a code other than 0. Comparing with 0 therefore rules out both.
  const std::optional<pid_t> Child = StartProcess(Words);
  if (!Child) return std::nullopt;
  return WaitForProcess(*Child);
}

// copy_file carries the permissions over, so the copy can be run, and it throws if the target is
// already there.
void CopyRecorderTo(const std::filesystem::path& Path) {
  std::filesystem::copy_file(DoorRecorder, Path);
}

}  // namespace

TEST(Process, WaitGivesTheExitCodeOr128PlusTheSignal) {
  struct Row {
    const char* Name;
    std::vector<std::string> Words;
    int Expected;
  };
  // In sh, $$ is the shell's own process id, so the shell started as the child is itself the one
  // killed. SIGKILL is 9 and SIGTERM is 15, which gives 137 and 143.
  const Row Rows[] = {
      {"true", {"true"}, 0},
      {"false", {"false"}, 1},
      {"exit 3", {"sh", "-c", "exit 3"}, 3},
      {"exit 255", {"sh", "-c", "exit 255"}, 255},
      {"killed", {"sh", "-c", "kill -KILL $$"}, 128 + 9},
      {"terminated", {"sh", "-c", "kill -TERM $$"}, 128 + 15},
  };
  for (const Row& R : Rows) EXPECT_EQ(RunAndWait(R.Words), R.Expected) << R.Name;
}

TEST(Process, StartsNothingWithoutAProgramItCanRun) {
  TempDir Folder;
  ScopedChdir InFolder(Folder.Path());
  WriteFileBytes("not-executable", "#!/bin/sh\n");
  // Runnable only by a shell, which is not asked for.
  WriteFileBytes("no-interpreter", "true\n");
  // With every right granted to the owner, only the missing #! line keeps the file from running.
  // execvp would hand such a file to sh, so this row fails if the start falls back on that.
  std::filesystem::permissions("no-interpreter", std::filesystem::perms::owner_all);
  struct Row {
    const char* Name;
    std::vector<std::string> Words;
  };
  const Row Rows[] = {
      {"no words", {}},
      {"empty program", {"", "a"}},
      {"not on PATH", {"snorl-no-such-door-program"}},
      {"missing path", {"./missing", "a"}},
      {"not executable", {"./not-executable"}},
      {"no interpreter line", {"./no-interpreter"}},
      {"a folder", {Folder.Path().string()}},
  };
  // The failure must come from StartProcess itself, in the parent; a child that starts and then
  // exits with a code such as 127 would not pass.
  for (const Row& R : Rows) EXPECT_EQ(StartProcess(R.Words), std::nullopt) << R.Name;
}

using ProcessWithRecorder = DoorRecorderTest;

TEST_F(ProcessWithRecorder, HandsTheArgumentsOverWithNoShellInBetween) {
  // Each argument is one a shell would change: split at the blank, expand, run as a command or
  // drop when empty. The log must show all of them as given, down to the empty last one.
  ASSERT_EQ(RunAndWait({DoorRecorder, "a b", "$HOME", "*", "~", "x;true", "`id`", "\"", ""}), 0);
  EXPECT_EQ(Log(),
            RecordedLine("\"" + DoorRecorder + R"(" "a b" "$HOME" "*" "~" "x;true" "`id`" "\"" "")",
                         std::filesystem::current_path().string()));
}

TEST_F(ProcessWithRecorder, LooksTheProgramUpOnPathButNotInTheCurrentFolder) {
  // Resolved of links, since the log holds the child's current folder and the system reports that
  // without them.
  const std::filesystem::path Here = std::filesystem::canonical(Folder.Path());
  std::filesystem::create_directory(Here / "bin");
  ScopedVariable Path("PATH", (Here / "bin").string());
  ScopedChdir InFolder(Here);
  CopyRecorderTo("snorl-door");
  // The only copy lies in the current folder and PATH names just the empty bin, so nothing may
  // start. The copy put into bin below then shows that the name itself can be found.
  EXPECT_EQ(StartProcess({"snorl-door"}), std::nullopt);

  CopyRecorderTo(Here / "bin" / "snorl-door");
  ASSERT_EQ(RunAndWait({"snorl-door", "x"}), 0);
  EXPECT_EQ(Log(), RecordedLine(R"("snorl-door" "x")", Here.string()));
}

TEST_F(ProcessWithRecorder, LooksABareNameUpInTheProgramsOwnFolderBeforePath) {
  // The recorder is built beside this test program, whose folder stands for the game's.
  const std::filesystem::path RecorderFile(DoorRecorder);
  // The test rests on this: a recorder built elsewhere would not be in the program's own folder,
  // and the lookup could not find it there.
  ASSERT_EQ(RecorderFile.parent_path(), std::filesystem::path(ProgramFileName()).parent_path());
  const std::string Name = RecorderFile.filename().string();
  // On PATH, a program of the same name that would leave the log empty.
  const std::filesystem::path Here = std::filesystem::canonical(Folder.Path());
  std::filesystem::create_directory(Here / "bin");
  // The decoy exits with 7, so the result of 0 below already shows that it was not the one chosen.
  WriteFileBytes((Here / "bin" / Name).string(), "#!/bin/sh\nexit 7\n");
  std::filesystem::permissions(Here / "bin" / Name, std::filesystem::perms::owner_all);
  ScopedVariable Path("PATH", (Here / "bin").string());
  ScopedChdir InFolder(Here);

  ASSERT_EQ(RunAndWait({Name, "x"}), 0);
  EXPECT_EQ(Log(), RecordedLine("\"" + Name + "\" \"x\"", Here.string()));
}

TEST_F(ProcessWithRecorder, TheChildInheritsTheEnvironmentAndTheCurrentFolder) {
  ScopedVariable Seen("SNORL_DOOR_TEST", "seen by the child");
  ScopedChdir InFolder(Folder.Path());
  // One command shows both: the child's shell expands the variable from its own environment, and
  // the relative env.txt lands in the current folder it was given. printf %s adds no line break,
  // so the bytes match exactly.
  ASSERT_EQ(RunAndWait({"sh", "-c", "printf %s \"$SNORL_DOOR_TEST\" > env.txt"}), 0);
  EXPECT_EQ(ReadFileBytes(Folder.File("env.txt")), "seen by the child");
}

TEST_F(ProcessWithRecorder, TheChildGetsNoDescriptorButTheStandardOnes) {
  // Opened without O_CLOEXEC, and copied above 2: should the tests run with a standard
  // descriptor shut, the open takes its place and is handed on as that standard one.
  const int Opened = open(Folder.File("open.txt").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(Opened, 0);
  // F_DUPFD gives the lowest free descriptor from 3 up, and the copy has close-on-exec clear, so
  // it would pass to the child unless StartProcess prevents it.
  const int Above = fcntl(Opened, F_DUPFD, 3);
  ASSERT_GE(Above, 3);
  const std::string Expected =
      RecordedLine("\"" + DoorRecorder + "\"", std::filesystem::current_path().string());

  // The result is kept until both descriptors are closed, since a failed ASSERT leaves the test at
  // once and would leave them open for the tests after it.
  const std::optional<int> Result = RunAndWait({DoorRecorder});
  close(Above);
  close(Opened);
  ASSERT_EQ(Result, 0);
  EXPECT_EQ(Log(), Expected);
}
