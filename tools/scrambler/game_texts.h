#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

inline constexpr size_t InfoTextLength = 2618;
inline constexpr size_t WindowCaptionLength = 33;
inline constexpr std::array<size_t, 10> IntroLineLengths = {10, 15, 13, 18, 16, 18, 12, 12, 15, 8};

// The game's texts, plain or scrambled.
struct TGameTexts {
  std::string Info;
  std::string Caption;
  std::array<std::string, 10> IntroLines;
};

// A text file that does not hold what the game needs; the message starts with
// "file:line: ", as a compiler's does.
class TextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads info.txt, caption.txt and intro_lines.txt from Folder. Each file ends in
// a line end that is not part of its text; info.txt may hold more line ends ("\n"),
// caption.txt is one line, intro_lines.txt ten. Throws TextError when a text has
// the wrong length or a character the game cannot show: the information text and
// the caption are printable ASCII, the introduction lines are drawn through the
// cell alphabet.
TGameTexts ReadPlainTexts(const std::filesystem::path& Folder);
