#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// Starts a program as a new process: Words[0] is the program and Words are its arguments, handed
// over as they are, with no shell in between. A program named without a slash is looked for in
// the running program's own folder first, then on PATH, never in the current folder. The child
// inherits the environment and the current folder, and no descriptor but 0, 1 and 2; every
// signal has its default action in it and none is blocked, whatever this process ignores or
// blocks. Returns the child's process id, or nothing when no program was started (no words, an
// empty program name, a program that cannot be found or run); Error, when given, then receives
// the system's reason (an errno value; ENOENT for no program named).
std::optional<pid_t> StartProcess(const std::vector<std::string>& Words, int* Error = nullptr);

// Waits, without a time limit, for a child started by StartProcess to end, and reaps it.
// Returns its exit code, 128 + the signal number when a signal ended it, or -1 when its end
// cannot be read.
int WaitForProcess(pid_t Child);
