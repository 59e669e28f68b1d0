#include "game/logo_screen.h"

#include <memory>
#include <string>

#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"
#include "game/background640x480.h"
#include "game/game_state.h"
#include "game/logo.h"

namespace {

constexpr int32_t LogoX = 10;
constexpr int32_t LogoY = 73;

// The engine's creation counter after the sprite was made: its own number plus one.
std::string SerialID(const char* Kind) { return ZeroPad(Engine->NextSerial, 4) + Kind; }

}  // namespace

void ShowLogoScreen() {
  Engine->ClearSprites();
  if (VideoFlags != 0 && BorderPending) {
    BorderPending = false;
    auto Border = std::make_unique<Tbackground640x480>();
    Engine->AddSprite(std::move(Border), SerialID("bg"));
  }
  auto Logo = std::make_unique<TLogo>(LogoX, LogoY);
  Engine->AddSprite(std::move(Logo), SerialID("Logo"));
  GameState = gsRunning;
}
