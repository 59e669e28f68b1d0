// Any bytes as the level file snorl.dat, read as the building reads it. Besides crashes and
// sanitizer reports, the lines must keep to the line rules: no line holds a CR or an LF, and
// the lines joined with the line ends they had give back the file's bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/memory_file.h"
#include "game/building/level_file.h"

namespace {

TMemoryFile LevelFile("snorl.dat");

[[noreturn]] void Fail(const char* What, std::size_t Size) {
  std::fprintf(stderr, "level_file_fuzzer: %s, for a file of %zu bytes\n", What, Size);
  std::abort();
}

// The length of the line end at Position: CR LF, a lone CR or a lone LF; 0 for none.
std::size_t LineEndAt(std::string_view Bytes, std::size_t Position) {
  if (Position >= Bytes.size()) return 0;
  if (Bytes[Position] == '\n') return 1;
  if (Bytes[Position] != '\r') return 0;
  return Position + 1 < Bytes.size() && Bytes[Position + 1] == '\n' ? 2 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  LevelFile.Hold(Data, Size);
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  const TLevelFile File = ReadLevelFile(LevelFile.Path().c_str());

  if (File.Status == TLevelFileStatus::OpenFailed || File.Status == TLevelFileStatus::NotAFile ||
      File.Status == TLevelFileStatus::ReadFailed) {
    Fail("a readable file was not read", Size);
  }
  const bool Enough = File.Lines.size() >= LinesPerBuilding;
  if ((File.Status == TLevelFileStatus::Read) != Enough) {
    Fail("the status does not match the number of lines", Size);
  }
  if (!File.Reason.empty()) Fail("a file read fine carries a reason", Size);

  // Walk the bytes line by line: each line stands at the place where the previous line end
  // stopped, and is followed by a line end unless it is the file's last.
  std::size_t Position = 0;
  for (std::size_t i = 0; i < File.Lines.size(); ++i) {
    const std::string& Line = File.Lines[i];
    if (Line.find_first_of("\r\n") != std::string::npos) Fail("a line holds CR or LF", Size);
    // A line end at the very end of the file begins no further line.
    if (Position == Size) Fail("a line begins after the last byte", Size);
    if (Bytes.compare(Position, Line.size(), Line) != 0)
      Fail("a line is not the file's bytes", Size);
    Position += Line.size();
    const std::size_t LineEnd = LineEndAt(Bytes, Position);
    if (LineEnd == 0 && (Position != Size || i + 1 != File.Lines.size())) {
      Fail("a line ends without a line end before the last", Size);
    }
    Position += LineEnd;
  }
  if (Position != Size) Fail("the lines and their line ends do not cover the file", Size);
  return 0;
}
