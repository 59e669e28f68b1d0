#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/level_file.h"

// The level file is read from the current folder, which is the program's folder.

enum class TLevelFileStatus {
  Read,         // Lines holds at least LinesPerBuilding lines
  TooFewLines,  // read fine; Lines holds what the file has
  OpenFailed,   // Reason says why; no lines
  NotAFile,     // a folder, a FIFO, a device...: Reason says which; no lines
  ReadFailed,   // opened, but a read failed; Reason says why; no lines
};

struct TLevelFile {
  TLevelFileStatus Status = TLevelFileStatus::Read;
  std::string Reason;  // what kept the file from being read (platform's FailureText), else empty
  std::vector<std::string> Lines;
};

// Cuts bytes into lines. A line ends at CR or LF; after it one CR is skipped if
// one follows, then one LF if one follows, so CR LF, LF and CR each end one
// line, while LF CR and CR CR LF end a line and then an empty one. Nothing is
// trimmed or converted, zero bytes included. A line end at the very end begins
// no further line; no bytes give no lines.
std::vector<std::string> CutIntoLines(std::string_view Bytes);

// Reads FileName whole and cuts it into lines.
TLevelFile ReadLevelFile(const char* FileName = LevelFileName);
