/*
 * Splits a command line in one pass from left to right: the program's name first, under simpler
 * rules, then the other words, where backslashes before a quote are counted. At is shared by both
 * stages and only moves forward.
 */
#include "platform/command_line.h"

#include <cstddef>
#include <utility>

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view CommandLine) {
  std::vector<std::string> Words;
  if (CommandLine.empty()) return Words;

  const std::size_t End = CommandLine.size();
  std::size_t At = 0;
  bool Quoted = false;

  std::string Program;
  for (; At < End; ++At) {
    const char C = CommandLine[At];
    if (C == '"') {
      Quoted = !Quoted;
    } else if (IsBlank(C) && !Quoted) {
      break;
    } else {
      Program += C;
    }
  }
  Words.push_back(std::move(Program));

  for (;;) {
    while (At < End && IsBlank(CommandLine[At])) ++At;
    if (At == End) break;

    std::string Word;
    Quoted = false;
    while (At < End) {
      const char C = CommandLine[At];
      if (C == '\\') {
        std::size_t Backslashes = 0;
        while (At < End && CommandLine[At] == '\\') {
          ++Backslashes;
          ++At;
        }
        if (At < End && CommandLine[At] == '"') {
          Word.append(Backslashes / 2, '\\');
          // Three backslashes and a quote give one backslash and a literal quote. After an even
          // count the quote is not consumed, so the next pass toggles Quoted with it.
          if (Backslashes % 2 == 1) {
            Word += '"';
            ++At;
          }
        } else {
          Word.append(Backslashes, '\\');
        }
      } else if (C == '"') {
        Quoted = !Quoted;
        ++At;
      } else if (IsBlank(C) && !Quoted) {
        break;
      } else {
        Word += C;
        ++At;
      }
    }
    // Pushed even when empty, so a bare pair of quotes yields an empty word.
    Words.push_back(std::move(Word));
  }
  return Words;
}
