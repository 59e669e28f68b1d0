#include "game/main_loop/init_game.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "data/sound_files.h"
#include "engine/media_file.h"
#include "engine/sdl_ptr.h"
#include "engine/sprite_engine.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/game_state.h"
#include "game/main_loop/quit_game.h"
#include "game/main_loop/random.h"
#include "game/main_loop/screen_handover.h"
#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "game/records/settings.h"

namespace {

constexpr int8_t SoundVolume = 63;

// A window without a readable icon.bmp keeps the desktop's own icon.
void SetWindowIcon() {
  const SurfacePtr Icon = LoadBitmapFile("icon.bmp");
  if (Icon) SDL_WM_SetIcon(Icon.get(), nullptr);
}

}  // namespace

void InitGame() {
  Randomize();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    FatalError(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  // Unreadable, the file leaves Settings as the dialog has just set them.
  LoadSettings();
  if (Settings.FullScreen != 0) {
    VideoFlags = SDL_FULLSCREEN;
  } else {
    VideoFlags = 0;
    // Before the video mode: the window takes its icon when it is made.
    SetWindowIcon();
  }
  SetGameVideoMode();
  // Only the full screen still needs its frame, which the logo screen draws.
  BorderPending = VideoFlags != 0;
  TakeBackInput();
  SDL_WM_SetCaption(Descramble(DescrambleKey, WindowCaption).c_str(), nullptr);
  try {
    Engine = std::make_unique<TSpriteEngine>();
  } catch (const std::exception& Error) {
    FatalError(Error.what());
  }
  Engine->SetSoundVolume(SoundVolume);
  // A sound that fails to load leaves its slot empty and is simply not heard.
  for (const TSoundFile& Sound : SoundFiles) {
    Engine->LoadSound(Sound.Slot, GameDataDir + Sound.Name);
  }
}
