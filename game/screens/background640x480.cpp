#include "game/screens/background640x480.h"

#include <SDL/SDL.h>

#include <memory>
#include <string>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/sprite_ids.h"

namespace {

constexpr int32_t PlayAreaWidth = 320;
constexpr int32_t PlayAreaHeight = 256;

}  // namespace

TSpriteSetup Tbackground640x480::Setup() {
  // One space: cell 0, the whole bank picture.
  return TSpriteSetup{.FileName = GameDataDir + "background_game.abk",
                      .Text = " ",
                      .Columns = 1,
                      .CellWidth = 640,
                      .CellHeight = 480};
}

Tbackground640x480::Tbackground640x480() : TSprite(Setup()) {}

void AddFullScreenFrame() { AddWithSerialID(std::make_unique<Tbackground640x480>(), "bg"); }

void Tbackground640x480::Move() {
  Engine->SetClipArea(0, 0, Width, Height);
  // The bank picture itself: the sprite's own picture has not been rendered yet.
  SDL_UpperBlit(BankSurface.get(), nullptr, BackBuffer.get(), nullptr);
  SDL_UpperBlit(BankSurface.get(), nullptr, Screen, nullptr);
  // From now on the border stays as drawn: every restore and blit keeps to the play area.
  Engine->SetClipArea(ScreenOffsetX, ScreenOffsetY, PlayAreaWidth, PlayAreaHeight);
  Kill();
}
