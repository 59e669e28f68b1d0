#include "game/building/door_programs.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/command_line.h"
#include "platform/process.h"

namespace {

// The command line travels in a fixed buffer with its terminating zero byte.
constexpr std::size_t CommandLineBufferSize = 516;

}  // namespace

// ShowMode goes unused: Linux has no show-window state to hand a new program. Its windows are
// the desktop's to place, and a console program shares the game's terminal, if there is one.
int32_t ExecAndWait(const std::string& CommandLine, [[maybe_unused]] int32_t ShowMode) {
  // A line that does not fit the buffer is refused whole, before anything is started.
  if (CommandLine.size() >= CommandLineBufferSize) return -1;
  // The program is handed a zero-terminated line, so a zero byte ends it.
  const std::string_view Line(CommandLine.c_str());

  const std::optional<pid_t> Child = StartProcess(SplitCommandLine(Line));
  if (!Child) return -1;
  return WaitForProcess(*Child);
}
