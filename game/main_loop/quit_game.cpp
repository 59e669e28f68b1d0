#include "game/main_loop/quit_game.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/sprite_engine.h"
#include "platform/message_box.h"

namespace {

void ShutDown() {
  if (Engine) Engine->Shutdown();
  SDL_Quit();
}

}  // namespace

void QuitGame() {
  ShutDown();
  std::exit(EXIT_SUCCESS);
}

void FatalError(const std::string& Message) {
  std::fprintf(stderr, "snorl-wumple: %s\n", Message.c_str());
  ShutDown();
  // Started from a desktop's menu, the game has no terminal that anyone reads: with its own
  // screen gone, the box is what the player sees.
  ShowMessageIfDesktop(Message);
  std::exit(EXIT_FAILURE);
}
