#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// One line of a text source under assets/, split into words at blanks. A word
// that begins with '#' starts a comment that runs to the end of the line (a '#'
// inside a word is a sharp, as in f#4); blank lines are dropped.
struct SourceLine {
  int Number = 0;
  std::vector<std::string> Words;
};

// Throws std::runtime_error naming the file when it cannot be read.
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& File);

// Throws std::runtime_error with "<file>:<line>: <message>".
[[noreturn]] void ThrowSourceError(const std::filesystem::path& File, int Line,
                                   const std::string& Message);

// A number written in full as the word, or an error at that line.
double ParseNumber(const std::filesystem::path& File, int Line, const std::string& Word);
int ParseWholeNumber(const std::filesystem::path& File, int Line, const std::string& Word);

// A reader's place in its text source, for messages that name the file and line.
class SourceReader {
 protected:
  explicit SourceReader(const std::filesystem::path& Source) : File(Source) {}

  [[noreturn]] void Fail(const std::string& Message) const {
    ThrowSourceError(File, Number, Message);
  }

  // The line's first word takes Count values after it.
  void Expect(const std::vector<std::string>& Words, std::size_t Count) const {
    if (Words.size() != Count + 1) {
      Fail("\"" + Words[0] + "\" takes " + std::to_string(Count) + " value(s)");
    }
  }

  const std::filesystem::path& File;
  int Number = 0;
};
