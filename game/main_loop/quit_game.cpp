#include "game/main_loop/quit_game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/window.h"

namespace {

[[noreturn]] void EndProgram(int ExitCode) {
  ShutdownEngineAndSdl();
  std::exit(ExitCode);
}

}  // namespace

void QuitGame() { EndProgram(EXIT_SUCCESS); }

void FatalError(const std::string& Message) {
  std::fprintf(stderr, "snorl-wumple: %s\n", Message.c_str());
  EndProgram(EXIT_FAILURE);
}
