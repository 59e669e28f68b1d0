#include "game/main_loop/screen_handover.h"

#include <SDL/SDL.h>

#include <optional>
#include <string>

#include "engine/window.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/quit_game.h"
#include "game/records/settings.h"

namespace {

// The play area centred on the full screen.
constexpr int32_t FullScreenOffsetX = (640 - 320) / 2;
constexpr int32_t FullScreenOffsetY = (480 - 256) / 2;

// The game never draws to a missing screen: a mode that cannot be set ends it.
void EndIfRefused(const TVideoMode& Mode, const std::optional<std::string>& Reason) {
  if (!Reason) return;
  FatalError("cannot set the video mode " + std::to_string(Mode.Width) + "x" +
             std::to_string(Mode.Height) + " at " + std::to_string(Mode.Depth) +
             " bits per pixel: " + *Reason);
}

void HandOverScreen() {
  if (VideoFlags == SDL_FULLSCREEN) {
    // Nothing is drawn while the other program runs: the play area keeps its place.
    const TVideoMode Window{320, 256, 16, 0};
    EndIfRefused(Window, SetScreenMode(Window));
  }
  GrabInput(false);
}

}  // namespace

void TakeBackInput() { GrabInput(true); }

void SetGameVideoMode() {
  if (VideoFlags == 0) {
    const TVideoMode Window{320, 256, Settings.ColorDepth, 0};
    EndIfRefused(Window, SetPlayAreaMode(Window, 0, 0));
  } else {
    const TVideoMode FullScreen{640, 480, Settings.ColorDepth, VideoFlags};
    EndIfRefused(FullScreen, SetPlayAreaMode(FullScreen, FullScreenOffsetX, FullScreenOffsetY));
  }
}

void RunWithScreenHandedOver(const std::function<void()>& Action, TWindowReturn Window) {
  HandOverScreen();
  Action();
  if (VideoFlags != 0 || Window == TWindowReturn::SetAnew) SetGameVideoMode();
  TakeBackInput();
}
