// Any bytes as a door's command line, split into words. Besides crashes and sanitizer reports,
// the words must keep to what the splitting rules allow, and quoting them again by the same
// rules must give the same words back.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.h"

namespace {

[[noreturn]] void Fail(const char* What, std::string_view Line) {
  std::fprintf(stderr, "command_line_fuzzer: %s, for a line of %zu bytes\n", What, Line.size());
  std::abort();
}

bool HasBlank(std::string_view Text) { return Text.find_first_of(" \t") != std::string_view::npos; }

// An argument after the program, quoted so that splitting gives it back unchanged.
std::string QuoteArgument(const std::string& Word) {
  std::string Quoted = "\"";
  std::size_t Backslashes = 0;
  for (char C : Word) {
    if (C == '\\') {
      ++Backslashes;
      continue;
    }
    Quoted.append(C == '"' ? Backslashes * 2 + 1 : Backslashes, '\\');
    Backslashes = 0;
    Quoted += C;
  }
  Quoted.append(Backslashes * 2, '\\');
  return Quoted + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Line(reinterpret_cast<const char*>(Data), Size);
  const std::vector<std::string> Words = SplitCommandLine(Line);

  const bool HadQuote = Line.find('"') != std::string_view::npos;
  const bool HadBackslash = Line.find('\\') != std::string_view::npos;
  if (Words.size() > Size + 1) Fail("more words than bytes + 1", Line);
  if (Line.empty() != Words.empty()) Fail("an empty line has words, or a line has none", Line);
  std::size_t Letters = 0;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    Letters += Words[i].size();
    if (!HadQuote && HasBlank(Words[i])) Fail("a blank in a word of a line without quotes", Line);
    // The program loses its quotes; a later word keeps one only after a backslash.
    if (Words[i].find('"') != std::string::npos && (i == 0 || !HadBackslash)) {
      Fail("a quote that the line did not escape", Line);
    }
  }
  if (Letters > Size) Fail("more letters in the words than bytes in the line", Line);

  // The program cannot hold a quote, so quotes around it are enough.
  if (!Words.empty()) {
    std::string Again = '"' + Words[0] + '"';
    for (std::size_t i = 1; i < Words.size(); ++i) Again += ' ' + QuoteArgument(Words[i]);
    if (SplitCommandLine(Again) != Words) Fail("quoting the words again changes them", Line);
  }
  return 0;
}
