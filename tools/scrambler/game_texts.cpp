/*
 * Loads the three plain texts and holds each to the exact size and characters the game expects.
 * Every file is read whole and split into lines; the lines are then checked for count, characters
 * and length, and the first failure throws a TextError that points at its line. A caller thus gets
 * either a complete set of texts or an exception.
 */
#include "tools/scrambler/game_texts.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/charset.h"

namespace {

std::string ReadWholeFile(const std::filesystem::path& Path) {
  // Binary mode keeps the bytes as they are, so a carriage return stays in its line, where the
  // printable ASCII check refuses it.
  std::ifstream File(Path, std::ios::binary);
  if (!File) throw TextError(Path.string() + ": cannot open the file");
  std::ostringstream Contents;
  Contents << File.rdbuf();
  return Contents.str();
}

// The file's lines, without their line ends; the file's last line end closes
// its last line.
std::vector<std::string> SplitLines(std::string_view Contents) {
  // Only one line end is taken off: "a\n" is one line and "a\n\n" is two, the second empty. An
  // empty file still gives one empty line, so the result is never empty.
  if (!Contents.empty() && Contents.back() == '\n') Contents.remove_suffix(1);
  std::vector<std::string> Lines;
  for (;;) {
    const size_t End = Contents.find('\n');
    Lines.emplace_back(Contents.substr(0, End));
    if (End == std::string_view::npos) return Lines;
    Contents.remove_prefix(End + 1);
  }
}

std::string Describe(char Character) {
  // Through unsigned char a byte above 127 prints as two hex digits, such as 0xC3, and not as a
  // negative number.
  const auto Code = static_cast<unsigned char>(Character);
  char Text[16];
  if (Code >= 32 && Code < 127) {
    std::snprintf(Text, sizeof Text, "'%c'", Character);
  } else {
    std::snprintf(Text, sizeof Text, "byte 0x%02X", Code);
  }
  return Text;
}

std::string Where(const std::filesystem::path& Path, size_t LineNumber) {
  return Path.string() + ":" + std::to_string(LineNumber) + ": ";
}

// Holds whether char is signed or not: a byte above 127 is either negative or too large, and fails
// both ways.
bool IsPrintableAscii(char Character) { return Character >= 32 && Character < 127; }

bool IsInCellAlphabet(char Character) { return Charset.find(Character) != std::string_view::npos; }

void CheckCharacters(const std::filesystem::path& Path, const std::vector<std::string>& Lines,
                     const std::function<bool(char)>& Allowed, const char* AllowedName) {
  // Rows and columns are reported from 1. A column counts bytes, so a character of several bytes
  // is reported at its first refused byte.
  for (size_t Row = 0; Row < Lines.size(); ++Row) {
    const std::string& Line = Lines[Row];
    for (size_t Column = 0; Column < Line.size(); ++Column) {
      if (Allowed(Line[Column])) continue;
      throw TextError(Where(Path, Row + 1) + "character " + std::to_string(Column + 1) + ": " +
                      Describe(Line[Column]) + " is not " + AllowedName);
    }
  }
}

std::string ReadInfoText(const std::filesystem::path& Path) {
  const std::vector<std::string> Lines = SplitLines(ReadWholeFile(Path));
  CheckCharacters(Path, Lines, IsPrintableAscii, "printable ASCII");
  std::string Text;
  for (size_t Row = 0; Row < Lines.size(); ++Row) {
    if (Row > 0) Text += '\n';
    Text += Lines[Row];
  }
  // Line ends between lines count and the last one does not: "ab\ncd\n" is 5 characters.
  if (Text.size() != InfoTextLength) {
    throw TextError(Where(Path, Lines.size()) + "the information text ends here after " +
                    std::to_string(Text.size()) + " characters, line ends included; expected " +
                    std::to_string(InfoTextLength));
  }
  return Text;
}

std::vector<std::string> ReadFixedLines(const std::filesystem::path& Path, const char* What,
                                        size_t LineCount) {
  const std::vector<std::string> Lines = SplitLines(ReadWholeFile(Path));
  // Checked before the lines are used, so callers may index up to LineCount without a further
  // test.
  if (Lines.size() != LineCount) {
    throw TextError(Where(Path, Lines.size()) + std::to_string(Lines.size()) + " lines, expected " +
                    std::to_string(LineCount) + " (" + What + ")");
  }
  return Lines;
}

// Row counts from 0, as in the callers' loops, and is shown from 1.
void CheckLength(const std::filesystem::path& Path, size_t Row, const std::string& What,
                 const std::string& Line, size_t Expected) {
  if (Line.size() == Expected) return;
  throw TextError(Where(Path, Row + 1) + What + " is " + std::to_string(Line.size()) +
                  " characters long, expected " + std::to_string(Expected));
}

std::string ReadCaption(const std::filesystem::path& Path) {
  const std::vector<std::string> Lines = ReadFixedLines(Path, "the window caption", 1);
  CheckCharacters(Path, Lines, IsPrintableAscii, "printable ASCII");
  CheckLength(Path, 0, "the window caption", Lines[0], WindowCaptionLength);
  return Lines[0];
}

std::array<std::string, 10> ReadIntroLines(const std::filesystem::path& Path) {
  const std::vector<std::string> Lines =
      ReadFixedLines(Path, "the introduction lines", IntroLineLengths.size());
  CheckCharacters(Path, Lines, IsInCellAlphabet, "in the cell alphabet");
  std::array<std::string, 10> Intro;
  for (size_t Row = 0; Row < Intro.size(); ++Row) {
    // The message numbers introduction lines from 0, as the array does, while the file position in
    // front of it counts from 1.
    CheckLength(Path, Row, "introduction line " + std::to_string(Row), Lines[Row],
                IntroLineLengths[Row]);
    Intro[Row] = Lines[Row];
  }
  return Intro;
}

}  // namespace

TGameTexts ReadPlainTexts(const std::filesystem::path& Folder) {
  // The braces evaluate from left to right, so with several bad files the information text is
  // reported first.
  return {ReadInfoText(Folder / "info.txt"), ReadCaption(Folder / "caption.txt"),
          ReadIntroLines(Folder / "intro_lines.txt")};
}
