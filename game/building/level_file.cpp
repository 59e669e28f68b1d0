#include "game/building/level_file.h"

#include "platform/file_bytes.h"

std::vector<std::string> CutIntoLines(std::string_view Bytes) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  while (Start < Bytes.size()) {
    const size_t End = Bytes.find_first_of("\r\n", Start);
    if (End == std::string_view::npos) {
      Lines.emplace_back(Bytes.substr(Start));
      break;
    }
    Lines.emplace_back(Bytes.substr(Start, End - Start));
    Start = End;
    if (Bytes[Start] == '\r') ++Start;
    if (Start < Bytes.size() && Bytes[Start] == '\n') ++Start;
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
