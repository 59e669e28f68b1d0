/*
 * Move runs the whole logo screen as a frame counter: each call adds one to Tick, and fixed ticks
 * trigger the sound, the flash, the fade and the change to gsIntro. The logo is created hidden, so
 * the timeline depends on Move being called for it while it is invisible. Its last step sets the
 * next GameState before it kills the sprite.
 */
#include "game/screens/logo.h"

#include <memory>
#include <string>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/game_state.h"
#include "game/screens/thunder.h"

namespace {

constexpr int8_t LightningSound = 13;

constexpr int32_t LightningTick = 190;
constexpr int32_t FlashTick = 200;
constexpr int32_t FadeStartTick = 550;
constexpr int32_t FadeEndTick = 600;
constexpr int32_t LastTick = 613;
constexpr int32_t FadeStep = 5;

}  // namespace

TSpriteSetup TLogo::Setup(int32_t LogoX, int32_t LogoY) {
  // One space: cell 0, the whole bank picture.
  return TSpriteSetup{.FileName = GameDataDir + "Quillmoor.abk",
                      .Text = " ",
                      .Columns = 1,
                      .CellWidth = 300,
                      .CellHeight = 110,
                      .X = static_cast<double>(LogoX),
                      .Y = static_cast<double>(LogoY),
                      .Z = 100};
}

TLogo::TLogo(int32_t LogoX, int32_t LogoY) : TSprite(Setup(LogoX, LogoY)) {
  // Restored every frame, so each fade frame blends the logo once over the backdrop.
  Redraw = true;
  Render();
  // Stays hidden until Move reaches FlashTick, where the flash is added in the same frame.
  Visible = false;
}

void TLogo::Move() {
  ++Tick;
  if (Tick == LightningTick) {
    Engine->PlaySound(LightningSound);
  } else if (Tick == FlashTick) {
    Engine->AddSprite(std::make_unique<TThunder>(), "Thunder");
    Visible = true;
  } else if (Tick == FadeStartTick) {
    AlphaOn = true;
  } else if (Tick > FadeStartTick && Tick <= FadeEndTick) {
    // 251 down to 6 on purpose: the low byte of -5, -10, ..., -250.
    FadeLevel -= FadeStep;
    // The cast keeps FadeLevel modulo 256: tick 551 gives -5, so 251, and tick 600 gives -250, so
    // 6. From 601 to 612 no branch runs and Alpha stays 6.
    Alpha = static_cast<uint8_t>(FadeLevel);
  } else if (Tick == LastTick) {
    GameState = gsIntro;
    Kill();
    Engine->PlayMusic("snorltandry.mid", true);
  }
}
