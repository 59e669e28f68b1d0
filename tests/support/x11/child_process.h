#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// A program started without a shell, its standard output read into Output(); its standard
// error is the test's. It inherits no other descriptor.
class ChildProcess {
 public:
  // Args[0] is looked up on PATH. Throws std::runtime_error when it cannot be started.
  explicit ChildProcess(const std::vector<std::string>& Args);
  // Kills and reaps the program if it is still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads what the program wrote, waiting at most Wait for output or the program's end;
  // true once it has ended.
  bool Poll(std::chrono::milliseconds Wait);
  bool Finished() const { return HasEnded; }
  // Once it has ended: its exit code, or 128 + the signal that killed it.
  int ExitCode() const { return Code; }
  const std::string& Output() const { return Out; }

 private:
  void ReadOutput();
  void Reap();

  pid_t Pid = -1;
  int PidFd = -1;
  int OutFd = -1;
  bool HasEnded = false;
  int Code = -1;
  std::string Out;
};

struct ProcessResult {
  bool Finished;  // false: it was killed at the time limit
  int ExitCode;
  std::string Output;
};

// Runs a program to its end, killing it after Timeout. WhileWaiting, when given, runs between
// reads: the test's own event loop, so that its windows answer while the program works.
ProcessResult RunProcess(const std::vector<std::string>& Args, std::chrono::milliseconds Timeout,
                         const std::function<void()>& WhileWaiting = {});
