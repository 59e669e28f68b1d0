#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

std::optional<pid_t> StartProcess(const std::vector<std::string>& Words) {
  if (Words.empty() || Words.front().empty()) return std::nullopt;

  std::vector<char*> Arguments;
  Arguments.reserve(Words.size() + 1);
  for (const std::string& Word : Words) Arguments.push_back(const_cast<char*>(Word.c_str()));
  Arguments.push_back(nullptr);

  posix_spawn_file_actions_t Actions;
  if (posix_spawn_file_actions_init(&Actions) != 0) return std::nullopt;
  std::optional<pid_t> Started;
  // The game's own files, sockets and pipes stay the game's.
  if (posix_spawn_file_actions_addclosefrom_np(&Actions, 3) == 0) {
    // posix_spawn, never fork: the game has other threads (audio, synthesis). A failed exec
    // comes back here as an error, its child already reaped by glibc: no pid to wait for.
    pid_t Child = 0;
    const int Error =
        posix_spawnp(&Child, Arguments.front(), &Actions, nullptr, Arguments.data(), environ);
    if (Error == 0) Started = Child;
  }
  posix_spawn_file_actions_destroy(&Actions);
  return Started;
}

int WaitForProcess(pid_t Child) {
  int Status = 0;
  while (waitpid(Child, &Status, 0) == -1) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(Status)) return 128 + WTERMSIG(Status);
  return WEXITSTATUS(Status);
}
