#include "game/building/door_programs.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/command_line.h"
#include "platform/process.h"

namespace {

// The command line travels in a fixed buffer with its terminating zero byte.
constexpr std::size_t CommandLineBufferSize = 516;

// A door whose program does not start shows nothing; one line on standard error tells the
// player, who may have mistyped it, which line of the level file it is and why.
int32_t NotStarted(std::string_view Line, const std::string& Why) {
  std::fprintf(stderr, "snorl-wumple: cannot start the door's line \"%.*s\": %s\n",
               static_cast<int>(Line.size()), Line.data(), Why.c_str());
  return -1;
}

}  // namespace

// ShowMode goes unused: Linux has no show-window state to hand a new program. Its windows are
// the desktop's to place, and a console program shares the game's terminal, if there is one.
int32_t ExecAndWait(const std::string& CommandLine, [[maybe_unused]] int32_t ShowMode) {
  // A line that does not fit the buffer is refused whole, before anything is started.
  if (CommandLine.size() >= CommandLineBufferSize) {
    return NotStarted(CommandLine, "it is longer than " +
                                       std::to_string(CommandLineBufferSize - 1) + " characters");
  }
  // The program is handed a zero-terminated line, so a zero byte ends it.
  const std::string_view Line(CommandLine.c_str());

  const std::vector<std::string> Words = SplitCommandLine(Line);
  if (Words.empty() || Words.front().empty()) return NotStarted(Line, "it names no program");
  int Error = 0;
  const std::optional<pid_t> Child = StartProcess(Words, &Error);
  if (!Child) return NotStarted(Line, std::generic_category().message(Error));
  return WaitForProcess(*Child);
}
