#include "game/main_loop/screen_handover.h"

#include <SDL/SDL.h>

#include <string>

#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/quit_game.h"
#include "game/records/settings.h"

namespace {

// The play area centred on the full screen.
constexpr int32_t FullScreenOffsetX = (640 - 320) / 2;
constexpr int32_t FullScreenOffsetY = (480 - 256) / 2;

// The game never draws to a missing screen.
void SetVideoMode(int Width, int Height, int Depth, Uint32 Flags) {
  Screen = SDL_SetVideoMode(Width, Height, Depth, Flags);
  if (!Screen) {
    FatalError("cannot set the video mode " + std::to_string(Width) + "x" + std::to_string(Height) +
               " at " + std::to_string(Depth) + " bits per pixel: " + SDL_GetError());
  }
}

void HandOverScreen() {
  if (VideoFlags == SDL_FULLSCREEN) SetVideoMode(320, 256, 16, 0);
  SDL_WM_GrabInput(SDL_GRAB_OFF);
}

}  // namespace

void TakeBackInput() { SDL_WM_GrabInput(SDL_GRAB_ON); }

void SetGameVideoMode() {
  if (VideoFlags == 0) {
    ScreenOffsetX = 0;
    ScreenOffsetY = 0;
    SetVideoMode(320, 256, Settings.ColorDepth, 0);
  } else {
    ScreenOffsetX = FullScreenOffsetX;
    ScreenOffsetY = FullScreenOffsetY;
    SetVideoMode(640, 480, Settings.ColorDepth, VideoFlags);
  }
}

void RunWithScreenHandedOver(const std::function<void()>& Action, TWindowReturn Window) {
  HandOverScreen();
  Action();
  if (VideoFlags != 0 || Window == TWindowReturn::SetAnew) SetGameVideoMode();
  TakeBackInput();
}
