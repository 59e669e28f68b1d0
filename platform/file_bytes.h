#pragma once

#include <string>

// A whole file read into memory, or the step that failed.
struct TFileBytes {
  enum TFailure { None, OpenFailed, ReadFailed };
  TFailure Failure = None;
  int Error = 0;      // the errno of the failed open or read
  std::string Bytes;  // the whole file when nothing failed
};

// Reads FileName to its end. The file is opened close-on-exec, so that a door's
// program never inherits it.
TFileBytes ReadWholeFile(const char* FileName);
