#include "game/init_game.h"

#include <SDL/SDL.h>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/sdl_ptr.h"
#include "engine/sprite_engine.h"
#include "game/descramble.h"
#include "game/game_data_dir.h"
#include "game/game_state.h"
#include "game/quit_game.h"
#include "game/random.h"
#include "game/scrambled_texts.h"
#include "game/settings.h"

namespace {

constexpr int WindowWidth = 320;
constexpr int WindowHeight = 256;
constexpr int FullScreenWidth = 640;
constexpr int FullScreenHeight = 480;
// The play area centred on the full screen.
constexpr int32_t FullScreenOffsetX = (FullScreenWidth - WindowWidth) / 2;
constexpr int32_t FullScreenOffsetY = (FullScreenHeight - WindowHeight) / 2;

constexpr int8_t SoundVolume = 63;

struct TSoundFile {
  int32_t Slot;
  const char* Name;
};

constexpr std::array<TSoundFile, 6> SoundFiles{{{0, "dead.wav"},
                                                {1, "end_game.wav"},
                                                {2, "open_door.wav"},
                                                {3, "step.wav"},
                                                {4, "lift.wav"},
                                                {13, "lightning.wav"}}};

// A window without a readable icon.bmp keeps the desktop's own icon.
void SetWindowIcon() {
  SurfacePtr Icon(SDL_LoadBMP("icon.bmp"));
  if (Icon) SDL_WM_SetIcon(Icon.get(), nullptr);
}

std::string VideoModeText(int Width, int Height, int Depth) {
  return std::to_string(Width) + "x" + std::to_string(Height) + " at " + std::to_string(Depth) +
         " bits per pixel";
}

void SetVideoMode() {
  const int Depth = Settings.ColorDepth;
  int Width = WindowWidth;
  int Height = WindowHeight;
  if (VideoFlags == 0) {
    ScreenOffsetX = 0;
    Screen = SDL_SetVideoMode(Width, Height, Depth, 0);
    BorderPending = false;
  } else {
    Width = FullScreenWidth;
    Height = FullScreenHeight;
    ScreenOffsetX = FullScreenOffsetX;
    ScreenOffsetY = FullScreenOffsetY;
    Screen = SDL_SetVideoMode(Width, Height, Depth, SDL_FULLSCREEN);
    BorderPending = true;
  }
  if (!Screen) {
    FatalError("cannot set the video mode " + VideoModeText(Width, Height, Depth) + ": " +
               SDL_GetError());
  }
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
  SetVideoMode();
  SDL_WM_GrabInput(SDL_GRAB_ON);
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
