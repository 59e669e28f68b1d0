#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// Starts a program as a new process: Words[0] is the program, looked up on PATH when it holds
// no slash, and Words are its arguments, handed over as they are, with no shell in between.
// The child inherits the environment and the current folder, and no descriptor but 0, 1 and 2.
// Returns the child's process id, or nothing when no program was started (no words, an empty
// program name, a program that cannot be found or run).
std::optional<pid_t> StartProcess(const std::vector<std::string>& Words);

// Waits, without a time limit, for a child started by StartProcess to end, and reaps it.
// Returns its exit code, 128 + the signal number when a signal ended it, or -1 when its end
// cannot be read.
int WaitForProcess(pid_t Child);
