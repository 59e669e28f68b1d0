#pragma once

#include <sys/types.h>

#include <string>

#include "platform/file_descriptor.h"

// The temporary files of the saves of a file, beside it: "<file>.<process id>-<counter>.tmp".

// Creates a new temporary file for a save of Path, with Mode less the umask, under a name no
// other save is using: the process id keeps two running games apart, the counter two saves of
// one game. Name receives its name. Invalid, with errno set, when none can be made.
TFileDescriptor CreateTemporaryFile(const std::string& Path, mode_t Mode, std::string& Name);

// Removes the temporary files of saves of Path that a crash left behind: those of processes that
// no longer run, and those of this process, which is not saving Path just now. A temporary file
// of another running game stays: that game is saving into it.
void RemoveStaleTemporaryFiles(const std::string& Path);
