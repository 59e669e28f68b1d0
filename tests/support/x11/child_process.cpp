/*
 * Runs a program with its output on a pipe and watches for its end through a pidfd, so that one
 * poll call waits for both. The constructor spawns it, Poll drains the pipe and reaps, and the
 * destructor kills what still runs. Only Reap sets HasEnded; after that Pid must not be signalled,
 * since the system may give the number to another process. RunProcess wraps this in a loop with a
 * deadline.
 */
#include "tests/support/x11/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// glibc 2.36 declares pidfd_open without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

std::runtime_error SystemError(const std::string& What, int Error) {
  return std::runtime_error(What + ": " + strerror(Error));
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& Args) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) throw SystemError("pipe", errno);
  // Only the test's end reads without blocking; the program writes as to any pipe.
  fcntl(Pipe[0], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  // The copy made by dup2 does not carry close-on-exec, so the program keeps its output while both
  // original ends close.
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&Actions, STDERR_FILENO + 1);
  std::vector<char*> Argv;
  for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);
  const int Failed = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  // The test's own copy of the writing end must go, or read would never report the end of the
  // output.
  close(Pipe[1]);
  if (Failed != 0) {
    close(Pipe[0]);
    throw SystemError(Args[0], Failed);
  }
  OutFd = Pipe[0];
  PidFd = pidfd_open(Pid, 0);
  if (PidFd < 0) {
    // Saved first, since the clean-up calls may change errno. The clean-up is done here because no
    // destructor runs when a constructor throws.
    const int Error = errno;
    kill(Pid, SIGKILL);
    Reap();
    close(OutFd);
    throw SystemError("pidfd_open", Error);
  }
}

ChildProcess::~ChildProcess() {
  if (!HasEnded) {
    kill(Pid, SIGKILL);
    Reap();
  }
  if (OutFd >= 0) close(OutFd);
  if (PidFd >= 0) close(PidFd);
}

bool ChildProcess::Poll(std::chrono::milliseconds Wait) {
  if (HasEnded) return true;
  pollfd Ready[2] = {{PidFd, POLLIN, 0}, {OutFd, POLLIN, 0}};
  poll(Ready, OutFd >= 0 ? 2 : 1, static_cast<int>(Wait.count()));
  ReadOutput();
  if (Ready[0].revents & POLLIN) {
    Reap();
    // Reads again, for what the program wrote between the first read and its end.
    ReadOutput();
  }
  return HasEnded;
}

void ChildProcess::ReadOutput() {
  while (OutFd >= 0) {
    char Buffer[4096];
    const ssize_t Count = read(OutFd, Buffer, sizeof Buffer);
    if (Count > 0) {
      Out.append(Buffer, static_cast<std::size_t>(Count));
    } else if (Count == 0) {
      close(OutFd);
      OutFd = -1;
    } else if (errno != EINTR) {
      return;  // nothing more for now
    }
  }
}

void ChildProcess::Reap() {
  int Status = 0;
  while (waitpid(Pid, &Status, 0) < 0) {
    if (errno != EINTR) return;
  }
  HasEnded = true;
  // A program killed by SIGKILL, signal 9, gives 137.
  Code = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}

ProcessResult RunProcess(const std::vector<std::string>& Args, std::chrono::milliseconds Timeout,
                         const std::function<void()>& WhileWaiting) {
  ChildProcess Child(Args);
  const auto Deadline = std::chrono::steady_clock::now() + Timeout;
  while (!Child.Poll(std::chrono::milliseconds(10))) {
    // The result copies the output before Child's destructor kills the program.
    if (std::chrono::steady_clock::now() >= Deadline) return {false, -1, Child.Output()};
    if (WhileWaiting) WhileWaiting();
  }
  return {true, Child.ExitCode(), Child.Output()};
}
