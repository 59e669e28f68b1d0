#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/records/settings.h"
#include "tests/replay/key_script.h"
#include "tests/replay/pass_dump.h"
#include "tests/replay/replay_run.h"
#include "tests/support/platform/temp_dir.h"

namespace {

// Each script tests/replay/<name>.keys is replayed and its dump compared with
// tests/replay/<name>.expected. Run by hand with SNORL_REPLAY_RECORD=1 to (re)write
// the expectations from the game as it stands and check them by hand before committing;
// CI never sets it.
const char* const ScriptNames[] = {"walk_the_floor", "ride_down", "game_over"};

// The whole game from start-up in a 65536-colour window, one dump line a pass after the header.
std::vector<std::string> Replay(const TKeyScript& Script) {
  TPassDump Dump;
  std::vector<std::string> Lines{PassDumpHeader};
  ReplayScript(Script, TSettings{0, 16, 0}, true,
               [&](int Pass) { Lines.push_back(Dump.Line(Pass)); });
  return Lines;
}

std::vector<std::string> ReadLines(const std::string& Path) {
  std::istringstream In(ReadFileBytes(Path));
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

void WriteLines(const std::string& Path, const std::vector<std::string>& Lines) {
  std::string Bytes;
  for (const std::string& Line : Lines) Bytes += Line + "\n";
  WriteFileBytes(Path, Bytes);
}

class ReplayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayTest, EveryPassMatchesTheExpectation) {
  const std::string Name = GetParam();
  const TKeyScript Script = ReadKeyScript(ReplayFile(Name + ".keys"));
  const std::vector<std::string> Actual = Replay(Script);
  const std::string ExpectedPath = ReplayFile(Name + ".expected");
  const char* Record = std::getenv("SNORL_REPLAY_RECORD");
  if (Record && std::string(Record) == "1") {
    WriteLines(ExpectedPath, Actual);
    std::cout << "recorded " << ExpectedPath << "\n";
    return;
  }
  const std::vector<std::string> Expected = ReadLines(ExpectedPath);
  for (std::size_t i = 0; i < Expected.size() && i < Actual.size(); ++i) {
    // Line i is the dump of pass i; line 0 is the header.
    if (Actual[i] != Expected[i]) {
      FAIL() << Name << ".keys: first difference at pass " << i << "\n  expected: " << Expected[i]
             << "\n  actual:   " << Actual[i];
    }
  }
  ASSERT_EQ(Actual.size(), Expected.size())
      << Name << ".keys: " << Actual.size() - 1 << " passes replayed, " << Expected.size() - 1
      << " expected";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayTest, ::testing::ValuesIn(ScriptNames),
                         [](const ::testing::TestParamInfo<const char*>& Info) {
                           return std::string(Info.param);
                         });

}  // namespace
