/*
 * Replaces the listed sprites with the logo's, then leaves the timeline to TLogo by setting
 * gsRunning.
 */
#include "game/logo_screen.h"

#include <memory>

#include "engine/sprite_engine.h"
#include "game/background640x480.h"
#include "game/game_state.h"
#include "game/logo.h"
#include "game/sprite_ids.h"

namespace {

// Centres the 300 by 110 logo in the 320 by 256 play area: (320 - 300) / 2 and (256 - 110) / 2.
constexpr int32_t LogoX = 10;
constexpr int32_t LogoY = 73;

}  // namespace

void ShowLogoScreen() {
  Engine->ClearSprites();
  if (VideoFlags != 0 && BorderPending) {
    BorderPending = false;
    AddFullScreenFrame();
  }
  AddWithSerialID(std::make_unique<TLogo>(LogoX, LogoY), "Logo");
  GameState = gsRunning;
}
