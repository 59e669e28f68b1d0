#include "game/main_loop/quit_game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/window.h"
#include "platform/message_box.h"

void QuitGame() {
  ShutdownEngineAndSdl();
  std::exit(EXIT_SUCCESS);
}

void FatalError(const std::string& Message) {
  std::fprintf(stderr, "snorl-wumple: %s\n", Message.c_str());
  ShutdownEngineAndSdl();
  // Started from a desktop's menu, the game has no terminal that anyone reads: with its own
  // screen gone, the box is what the player sees.
  ShowMessageIfDesktop(Message);
  std::exit(EXIT_FAILURE);
}
