#include "tools/scrambler/scrambled_source.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr size_t BytesPerLine = 16;

// A named array with the text's bytes, checked for its length when compiled, and
// the string view over it that the game uses.
std::string Definition(const std::string& ArrayName, std::string_view Bytes) {
  std::string Source = "constexpr char " + ArrayName + "[] =";
  if (Bytes.empty()) Source += " \"\"";
  for (size_t k = 0; k < Bytes.size(); ++k) {
    // With 20 bytes, k = 0 opens the first literal and k = 16 closes it and opens a second, which
    // the compiler joins.
    if (k % BytesPerLine == 0) Source += k == 0 ? "\n    \"" : "\"\n    \"";
    char Escape[5];
    // Where char is signed, byte 80 would without the cast widen to FFFFFF80 and be cut to \xFF.
    std::snprintf(Escape, sizeof Escape, "\\x%02X", static_cast<unsigned char>(Bytes[k]));
    Source += Escape;
  }
  if (!Bytes.empty()) Source += "\"";
  Source +=
      ";\nstatic_assert(sizeof(" + ArrayName + ") == " + std::to_string(Bytes.size() + 1) + ");\n";
  return Source;
}

// Taking the length from the array, less its terminator, keeps a zero byte from ending the view
// early.
std::string View(const std::string& ArrayName) {
  return "std::string_view(" + ArrayName + ", sizeof(" + ArrayName + ") - 1)";
}

}  // namespace

std::string ScrambledSource(const TGameTexts& Scrambled) {
  std::string Source =
      "// Written at build time by tools/scrambler from assets/texts/: edit those instead.\n"
      "#include \"game/records/scrambled_texts.h\"\n\n"
      "namespace {\n\n";
  Source += Definition("InfoBytes", Scrambled.Info) + "\n";
  Source += Definition("CaptionBytes", Scrambled.Caption) + "\n";
  for (size_t k = 0; k < Scrambled.IntroLines.size(); ++k) {
    Source += Definition("IntroLine" + std::to_string(k) + "Bytes", Scrambled.IntroLines[k]) + "\n";
  }
  Source += "}  // namespace\n\n";
  Source += "const std::string_view InfoText = " + View("InfoBytes") + ";\n";
  Source += "const std::string_view WindowCaption = " + View("CaptionBytes") + ";\n";
  Source += "const std::array<std::string_view, 10> IntroLines = {\n";
  for (size_t k = 0; k < Scrambled.IntroLines.size(); ++k) {
    Source += "    " + View("IntroLine" + std::to_string(k) + "Bytes") + ",\n";
  }
  Source += "};\n";
  return Source;
}
