#include "game/building/level_file.h"

#include <algorithm>
#include <system_error>

#include "platform/file_bytes.h"

namespace {

TLevelFile Failure(TLevelFileStatus Status, int Error) {
  TLevelFile Result;
  Result.Status = Status;
  Result.Reason = std::generic_category().message(Error);
  return Result;
}

}  // namespace

std::vector<std::string> CutIntoLines(std::string_view Bytes) {
  std::vector<std::string> Lines;
  // One pass over the bytes: find_first_of would search its set of two for every byte.
  const auto IsLineEnd = [](char Byte) { return Byte == '\r' || Byte == '\n'; };
  auto Start = Bytes.begin();
  while (Start != Bytes.end()) {
    auto End = std::find_if(Start, Bytes.end(), IsLineEnd);
    Lines.emplace_back(Start, End);
    if (End != Bytes.end() && *End == '\r') ++End;
    if (End != Bytes.end() && *End == '\n') ++End;
    Start = End;
  }
  return Lines;
}

TLevelFile ReadLevelFile(const char* FileName) {
  const TFileBytes File = ReadWholeFile(FileName);
  if (File.Failure == TFileBytes::OpenFailed) {
    return Failure(TLevelFileStatus::OpenFailed, File.Error);
  }
  if (File.Failure == TFileBytes::ReadFailed) {
    return Failure(TLevelFileStatus::ReadFailed, File.Error);
  }

  TLevelFile Result;
  Result.Lines = CutIntoLines(File.Bytes);
  if (Result.Lines.size() < LinesPerBuilding) Result.Status = TLevelFileStatus::TooFewLines;
  return Result;
}
