/*
 * Runs Xvfb as a child process for the lifetime of one object. The constructor gives the child the
 * write end of a pipe as descriptor 3, then waits on the read end until a display number and its
 * line end have come, and makes the name from them. The spawn sets Pid, which the destructor
 * signals and then reaps.
 */
#include "tests/support/x11/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

// The descriptor on which the server writes its display number once it accepts connections.
constexpr int DisplayFd = 3;
constexpr std::chrono::seconds StartLimit{20};

}  // namespace

XServer::XServer() {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], DisplayFd);
  // This comes after the copy to 3, because it closes the pipe's own descriptors from 4 up in the
  // child.
  posix_spawn_file_actions_addclosefrom_np(&Actions, DisplayFd + 1);
  // -displayfd picks a free display itself, so parallel tests never race for a number;
  // -noreset keeps the server as it is when its last client leaves.
  std::vector<std::string> Args = {"Xvfb",     "-displayfd", std::to_string(DisplayFd),
                                   "-noreset", "-nolisten",  "tcp",
                                   "-screen",  "0",          "1024x768x24"};
  std::vector<char*> Argv;
  for (std::string& Arg : Args) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  const int Failed = posix_spawnp(&Pid, "Xvfb", &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  // With this copy left open, a server that dies early would not end the pipe, and the wait would
  // last until the deadline.
  close(Pipe[1]);
  if (Failed != 0) {
    close(Pipe[0]);
    throw std::runtime_error("Xvfb: " + std::string(strerror(Failed)));
  }

  std::string Number;
  const auto Deadline = std::chrono::steady_clock::now() + StartLimit;
  // The number may come in pieces: "1" and then "2\n" give ":12". Each poll gets only the time
  // left of the one limit.
  while (Number.empty() || Number.back() != '\n') {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
        Deadline - std::chrono::steady_clock::now());
    pollfd Ready{Pipe[0], POLLIN, 0};
    if (Left.count() <= 0 || poll(&Ready, 1, static_cast<int>(Left.count())) <= 0) break;
    char Buffer[16];
    const ssize_t Count = read(Pipe[0], Buffer, sizeof Buffer);
    if (Count <= 0) break;  // the server ended without a display
    Number.append(Buffer, static_cast<std::size_t>(Count));
  }
  close(Pipe[0]);
  if (Number.empty() || Number.back() != '\n') {
    // No destructor runs when a constructor throws, so the child is ended and reaped here.
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
    throw std::runtime_error("Xvfb did not start");
  }
  Number.pop_back();
  Name = ":" + Number;
}

XServer::~XServer() {
  kill(Pid, SIGTERM);
  // A signal can interrupt the wait, which is then taken up again so that no zombie stays behind.
  while (waitpid(Pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}
