#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/program_file.h"

extern char** environ;

namespace {

// A bare name is looked for first where Windows looks first, in the folder of the running
// program, so that a program shipped beside the game is found; else posix_spawnp searches PATH.
std::string ProgramToRun(const std::string& Name) {
  if (Name.find('/') != std::string::npos) return Name;
  const std::string Own = ProgramFileName();
  const std::string Beside = Own.substr(0, Own.rfind('/') + 1) + Name;
  struct stat Status {};
  if (!Own.empty() && stat(Beside.c_str(), &Status) == 0 && S_ISREG(Status.st_mode) &&
      access(Beside.c_str(), X_OK) == 0) {
    return Beside;
  }
  return Name;
}

// What posix_spawn gives the child, released when it goes.
class TChildSettings {
 public:
  TChildSettings()
      : HaveActions(posix_spawn_file_actions_init(&Actions) == 0),
        HaveAttributes(posix_spawnattr_init(&Attributes) == 0) {}
  ~TChildSettings() {
    if (HaveActions) posix_spawn_file_actions_destroy(&Actions);
    if (HaveAttributes) posix_spawnattr_destroy(&Attributes);
  }
  TChildSettings(const TChildSettings&) = delete;
  TChildSettings& operator=(const TChildSettings&) = delete;

  // 0, or the system's reason why the child cannot get it all.
  int Prepare() {
    if (!HaveActions || !HaveAttributes) return ENOMEM;
    // The game's own files, sockets and pipes stay the game's.
    if (const int Error = posix_spawn_file_actions_addclosefrom_np(&Actions, 3)) return Error;
    // The child starts as one started from a fresh shell does: SDL's start-up ignores SIGALRM,
    // and a shell's "&" ignores SIGINT and SIGQUIT, which no door's program expects.
    sigset_t Every;
    sigset_t None;
    sigfillset(&Every);
    sigemptyset(&None);
    if (const int Error = posix_spawnattr_setsigdefault(&Attributes, &Every)) return Error;
    if (const int Error = posix_spawnattr_setsigmask(&Attributes, &None)) return Error;
    return posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }

  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;

 private:
  bool HaveActions;
  bool HaveAttributes;
};

// 0 with Child set, or the system's reason why no program was started.
int Start(const std::vector<std::string>& Words, pid_t& Child) {
  if (Words.empty() || Words.front().empty()) return ENOENT;
  TChildSettings Settings;
  if (const int Error = Settings.Prepare()) return Error;
  std::vector<char*> Arguments;
  Arguments.reserve(Words.size() + 1);
  for (const std::string& Word : Words) Arguments.push_back(const_cast<char*>(Word.c_str()));
  Arguments.push_back(nullptr);
  // posix_spawn, never fork: the game has other threads (audio, synthesis). A failed exec comes
  // back here as an error, its child already reaped by glibc: no pid to wait for.
  return posix_spawnp(&Child, ProgramToRun(Words.front()).c_str(), &Settings.Actions,
                      &Settings.Attributes, Arguments.data(), environ);
}

}  // namespace

std::optional<pid_t> StartProcess(const std::vector<std::string>& Words, int* Error) {
  pid_t Child = 0;
  const int Failure = Start(Words, Child);
  if (Failure == 0) return Child;
  if (Error) *Error = Failure;
  return std::nullopt;
}

int WaitForProcess(pid_t Child) {
  int Status = 0;
  while (waitpid(Child, &Status, 0) == -1) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(Status)) return 128 + WTERMSIG(Status);
  return WEXITSTATUS(Status);
}
