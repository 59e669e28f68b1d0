/*
 * Splits a text source into numbered lines of words and turns words into numbers for the readers
 * built on it. Failures become exceptions that name the file, and the line where there is one.
 */
#include "tools/datagen/source_lines.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& File) {
  std::ifstream Stream(File);
  if (!Stream) throw std::runtime_error(File.string() + ": cannot read the file");
  std::vector<SourceLine> Lines;
  std::string Text;
  // Dropped lines are counted too, so the numbers match the file as an editor shows it.
  for (int Number = 1; std::getline(Stream, Text); ++Number) {
    std::istringstream Words(Text);
    SourceLine Line{Number, {}};
    for (std::string Word; Words >> Word && Word[0] != '#';) Line.Words.push_back(Word);
    if (!Line.Words.empty()) Lines.push_back(std::move(Line));
  }
  return Lines;
}

void ThrowSourceError(const std::filesystem::path& File, int Line, const std::string& Message) {
  throw std::runtime_error(File.string() + ":" + std::to_string(Line) + ": " + Message);
}

double ParseNumber(const std::filesystem::path& File, int Line, const std::string& Word) {
  double Value = 0;
  const char* End = Word.data() + Word.size();
  // Reading stops at the first character that does not fit, so "12x" leaves Stop short of End and
  // is refused. The locale plays no part.
  const auto [Stop, Error] = std::from_chars(Word.data(), End, Value);
  if (Error != std::errc() || Stop != End) ThrowSourceError(File, Line, "not a number: " + Word);
  return Value;
}

int ParseWholeNumber(const std::filesystem::path& File, int Line, const std::string& Word) {
  int Value = 0;
  const char* End = Word.data() + Word.size();
  const auto [Stop, Error] = std::from_chars(Word.data(), End, Value);
  // "1.5" stops at the point, and a value too large for an int sets Error.
  if (Error != std::errc() || Stop != End) {
    ThrowSourceError(File, Line, "not a whole number: " + Word);
  }
  return Value;
}
