#include "game/building/level_file.h"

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
