#include "game/main_loop/quit_game.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/sprite_engine.h"

namespace {

[[noreturn]] void EndProgram(int ExitCode) {
  if (Engine) Engine->Shutdown();
  SDL_Quit();
  std::exit(ExitCode);
}

}  // namespace

void QuitGame() { EndProgram(EXIT_SUCCESS); }

void FatalError(const std::string& Message) {
  std::fprintf(stderr, "snorl-wumple: %s\n", Message.c_str());
  EndProgram(EXIT_FAILURE);
}
