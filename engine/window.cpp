#include "engine/window.h"

#include "engine/media_file.h"
#include "engine/sdl_ptr.h"
#include "engine/sprite_engine.h"
#include "platform/game_window_hints.h"

std::optional<std::string> StartVideo() {
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return SDL_GetError();
  SetGameWindowClass();
  return std::nullopt;
}

std::optional<std::string> SetPlayAreaMode(const TVideoMode& Mode, int32_t OffsetX,
                                           int32_t OffsetY) {
  ScreenOffsetX = OffsetX;
  ScreenOffsetY = OffsetY;
  return SetScreenMode(Mode);
}

std::optional<std::string> SetScreenMode(const TVideoMode& Mode) {
  Screen = SDL_SetVideoMode(Mode.Width, Mode.Height, Mode.Depth, Mode.Flags);
  if (!Screen) return SDL_GetError();
  return std::nullopt;
}

void SetWindowIcon(const char* FileName) {
  const SurfacePtr Icon = LoadBitmapFile(FileName);
  if (!Icon) return;
  SDL_WM_SetIcon(Icon.get(), nullptr);
  SetGameWindowNetIcon(*Icon);
}

void SetWindowCaption(const std::string& Caption) { SDL_WM_SetCaption(Caption.c_str(), nullptr); }

void GrabInput(bool Grabbed) { SDL_WM_GrabInput(Grabbed ? SDL_GRAB_ON : SDL_GRAB_OFF); }

void ShutdownEngineAndSdl() {
  if (Engine) Engine->Shutdown();
  SDL_Quit();
}
