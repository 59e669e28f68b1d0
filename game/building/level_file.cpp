/*
 * Turns the level file's bytes into lines, or into a status with its reason. ReadLevelFile settles
 * a failed read first and cuts only bytes that were read whole. The line count is judged last, so
 * a file that is too short still hands over its lines to be counted in the message.
 */
#include "game/building/level_file.h"

#include <algorithm>

#include "platform/file_bytes.h"

std::vector<std::string> CutIntoLines(std::string_view Bytes) {
  std::vector<std::string> Lines;
  // One pass over the bytes: find_first_of would search its set of two for every byte.
  const auto IsLineEnd = [](char Byte) { return Byte == '\r' || Byte == '\n'; };
  auto Start = Bytes.begin();
  while (Start != Bytes.end()) {
    auto End = std::find_if(Start, Bytes.end(), IsLineEnd);
    Lines.emplace_back(Start, End);
    if (End != Bytes.end() && *End == '\r') ++End;
    // End is tested again, since skipping the CR may have reached the end. "a\r\n\r\nb" gives "a",
    // "" and "b".
    if (End != Bytes.end() && *End == '\n') ++End;
    Start = End;
  }
  return Lines;
}

TLevelFile ReadLevelFile(const char* FileName) {
  const TFileBytes File = ReadWholeFile(FileName);
  TLevelFile Result;
  switch (File.Failure.Step) {
    case TReadFailure::None:
      break;
    case TReadFailure::Open:
      Result.Status = TLevelFileStatus::OpenFailed;
      break;
    case TReadFailure::NotAFile:
      Result.Status = TLevelFileStatus::NotAFile;
      break;
    case TReadFailure::Read:
      Result.Status = TLevelFileStatus::ReadFailed;
      break;
  }
  if (File.Failure.Step != TReadFailure::None) {
    Result.Reason = FailureText(File.Failure);
    return Result;
  }
  Result.Lines = CutIntoLines(File.Bytes);
  if (Result.Lines.size() < LinesPerBuilding) Result.Status = TLevelFileStatus::TooFewLines;
  return Result;
}
