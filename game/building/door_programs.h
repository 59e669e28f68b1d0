#pragma once

#include <cstdint>
#include <string>

// Runs a door's command line as a separate program and waits, without a time limit, for it to
// end. Returns the program's exit code (128 + the signal number when a signal ended it), or -1
// when no program was started. ShowMode is the show-window value the caller asks for.
int32_t ExecAndWait(const std::string& CommandLine, int32_t ShowMode);
