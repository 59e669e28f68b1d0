/*
 * Reads the level file through POSIX calls and cuts it into lines. The whole file is gathered
 * before any cutting, so a CR LF split between two reads still ends one line, and a read that
 * fails midway gives a reason and no lines.
 */
#include "game/level_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

TLevelFile Failure(TLevelFileStatus Status, int Error) {
  TLevelFile Result;
  Result.Status = Status;
  Result.Reason = std::generic_category().message(Error);
  return Result;
}

// Reads from Fd to the end of the file into Bytes; the errno of a failed read, else 0.
int ReadToEnd(int Fd, std::string& Bytes) {
  char Buffer[65536];
  for (;;) {
    const ssize_t Count = read(Fd, Buffer, sizeof Buffer);
    if (Count < 0) {
      // A signal came before any byte was read: nothing is lost, so the read is simply repeated.
      if (errno == EINTR) continue;
      // Handed back as a value, because the caller's close may overwrite errno.
      return errno;
    }
    if (Count == 0) return 0;
    Bytes.append(Buffer, static_cast<size_t>(Count));
  }
}

}  // namespace

std::vector<std::string> CutIntoLines(std::string_view Bytes) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  while (Start < Bytes.size()) {
    const size_t End = Bytes.find_first_of("\r\n", Start);
    if (End == std::string_view::npos) {
      // The last line has no line end.
      Lines.emplace_back(Bytes.substr(Start));
      break;
    }
    Lines.emplace_back(Bytes.substr(Start, End - Start));
    Start = End;
    if (Bytes[Start] == '\r') ++Start;
    // A lone LF skips only here; "a\n\rb" gives "a", "" and "b".
    if (Start < Bytes.size() && Bytes[Start] == '\n') ++Start;
  }
  return Lines;
}

TLevelFile ReadLevelFile(const char* FileName) {
  const int Fd = open(FileName, O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return Failure(TLevelFileStatus::OpenFailed, errno);
  std::string Bytes;
  const int Error = ReadToEnd(Fd, Bytes);
  close(Fd);
  // A folder of that name opens, and fails at the first read.
  if (Error != 0) return Failure(TLevelFileStatus::ReadFailed, Error);

  TLevelFile Result;
  Result.Lines = CutIntoLines(Bytes);
  if (Result.Lines.size() < LinesPerBuilding) Result.Status = TLevelFileStatus::TooFewLines;
  return Result;
}
