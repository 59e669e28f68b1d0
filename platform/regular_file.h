#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/file_descriptor.h"

// Why one of the game's files could not be read.
struct TReadFailure {
  enum TStep : uint8_t { None, Open, NotAFile, Read };
  TStep Step = None;
  int Error = 0;    // Open, Read: the errno of the failed call
  mode_t Type = 0;  // NotAFile: what stands there, as stat's S_IFMT bits
};

// For the user: "cannot open the file (No such file or directory)", "not a regular file but a
// FIFO", "cannot read the file (Input/output error)".
std::string FailureText(const TReadFailure& Failure);

// Opens FileName to read it, close-on-exec, so that a door's program never inherits it. Only a
// regular file is read, or one that a link leads to: the open of a FIFO would wait for a writer
// for ever, a device such as /dev/zero never ends, and a folder fails only at its first read.
// Invalid, with Failure set, when the file cannot be opened or is none.
TFileDescriptor OpenRegularFile(const char* FileName, TReadFailure& Failure);
