#pragma once

#include <string>

#include "platform/regular_file.h"

// A whole file read into memory, or why it could not be.
struct TFileBytes {
  TReadFailure Failure;  // Step None when the whole file was read
  std::string Bytes;     // the whole file when nothing failed
};

// Reads FileName to its end: a regular file only (OpenRegularFile).
TFileBytes ReadWholeFile(const char* FileName);
