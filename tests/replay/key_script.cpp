/*
 * Parses a key script line by line into rows and a last pass, and gives up at the first bad line
 * with its path, number and text. The row whose key is "end" sets LastPass instead of adding a
 * row, and only blank lines and comments may come after it.
 */
#include "tests/replay/key_script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

struct TKeyName {
  const char* Name;
  SDLKey Key;
};

constexpr TKeyName KeyNames[] = {
    {"space", SDLK_SPACE}, {"up", SDLK_UP}, {"left", SDLK_LEFT}, {"right", SDLK_RIGHT}};

// Names must match exactly, case included; Key is left as it was when none does.
bool KeyNamed(const std::string& Name, SDLKey& Key) {
  for (const TKeyName& Known : KeyNames) {
    if (Name == Known.Name) {
      Key = Known.Key;
      return true;
    }
  }
  return false;
}

}  // namespace

TKeyScript ReadKeyScript(const std::string& Path) {
  std::ifstream File(Path);
  if (!File) throw std::runtime_error(Path + ": cannot read the key script");
  TKeyScript Script;
  bool Ended = false;
  int LineNumber = 0;
  for (std::string Line; std::getline(File, Line);) {
    ++LineNumber;
    // Throws on every call, so the code after a failed check never runs.
    const auto Fail = [&](const std::string& Why) {
      throw std::runtime_error(Path + ":" + std::to_string(LineNumber) + ": " + Why + ": " + Line);
    };
    std::istringstream Fields(Line);
    std::string First;
    if (!(Fields >> First) || First[0] == '#') continue;
    if (Ended) Fail("a row after the end");
    TKeyRow Row;
    std::string KeyName;
    std::string State;
    std::string Extra;
    // stoi throws kinds of logic_error for no number or one out of range, while Fail's
    // runtime_error passes this catch. Used finds trailing characters: "12x" gives 12 with Used 2
    // of 3.
    try {
      std::size_t Used = 0;
      Row.Pass = std::stoi(First, &Used);
      if (Used != First.size()) Fail("not a pass number");
    } catch (const std::logic_error&) {
      Fail("not a pass number");
    }
    // The first row is held against 1, which refuses pass 0; equal passes are allowed, so several
    // keys can change before one pass.
    const int LastRowPass = Script.Rows.empty() ? 1 : Script.Rows.back().Pass;
    if (Row.Pass < LastRowPass) Fail("passes must not go back");
    if (!(Fields >> KeyName)) Fail("no key");
    if (KeyName == "end") {
      if (Fields >> Extra) Fail("nothing may follow end");
      Script.LastPass = Row.Pass;
      Ended = true;
      continue;
    }
    if (!KeyNamed(KeyName, Row.Key)) Fail("unknown key");
    if (!(Fields >> State) || (State != "down" && State != "up")) Fail("neither down nor up");
    if (Fields >> Extra) Fail("more than three fields");
    Row.Down = State == "down";
    Script.Rows.push_back(Row);
  }
  if (!Ended) throw std::runtime_error(Path + ": no end row");
  return Script;
}
