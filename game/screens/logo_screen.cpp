/*
 * Empties the engine before it adds the frame and the logo, then sets gsRunning.
 */
#include "game/screens/logo_screen.h"

#include <memory>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/sprite_ids.h"
#include "game/screens/background640x480.h"
#include "game/screens/logo.h"

namespace {

constexpr int32_t LogoX = 10;
constexpr int32_t LogoY = 73;

}  // namespace

void ShowLogoScreen() {
  Engine->ClearSprites();
  // BorderPending is cleared only when the frame is added; with VideoFlags 0 it stays set.
  if (VideoFlags != 0 && BorderPending) {
    BorderPending = false;
    AddFullScreenFrame();
  }
  AddWithSerialID(std::make_unique<TLogo>(LogoX, LogoY), "Logo");
  GameState = gsRunning;
}
