#include "engine/window.h"

#include <array>
#include <cstring>
#include <memory>

#include "engine/fast_paths.h"
#include "engine/media_file.h"
#include "engine/screen_presenter.h"
#include "engine/sprite_engine.h"
#include "engine/standard_palette.h"
#include "platform/game_window_hints.h"
#include "platform/sdl_ptr.h"

namespace {

// The window's own picture for the game to draw on, the display's surface under it, and what
// puts the one on the other; all empty while Screen is SDL's.
struct TOwnScreen {
  SurfacePtr Picture;
  SDL_Surface* Display = nullptr;
  std::unique_ptr<TScreenPresenter> Presenter;
};

TOwnScreen Own;

bool ScreenIsOwn() { return Own.Picture && Screen == Own.Picture.get(); }

// The display's depth, when SDL would set Mode on it with a picture of its own of Mode's depth;
// 0 where the window's own picture is not taken.
int DisplayDepthUnder(const TVideoMode& Mode) {
  if (!FastPathsOn || (Mode.Depth != 8 && Mode.Depth != 16)) return 0;
  if ((Mode.Flags & ~Uint32{SDL_FULLSCREEN}) != 0) return 0;
  const SDL_version* Linked = SDL_Linked_Version();
  if (SDL_VERSIONNUM(Linked->major, Linked->minor, Linked->patch) != SDL_VERSIONNUM(1, 2, 15)) {
    return 0;
  }
  char Driver[16];
  if (!SDL_VideoDriverName(Driver, sizeof Driver) || std::strcmp(Driver, "x11") != 0) return 0;
  const int Depth = SDL_VideoModeOK(Mode.Width, Mode.Height, Mode.Depth, Mode.Flags);
  return Depth == 32 ? Depth : 0;
}

// SDL's standard 256 colours, which it gives an 8-bit picture of its own on a deeper display.
std::array<SDL_Color, 256> StandardColours() {
  std::array<SDL_Color, 256> Colours{};
  for (uint32_t Index = 0; Index < Colours.size(); ++Index) {
    const uint32_t Colour = StandardColour(Index);
    Colours[Index].r = static_cast<Uint8>(Colour >> 16);
    Colours[Index].g = static_cast<Uint8>(Colour >> 8);
    Colours[Index].b = static_cast<Uint8>(Colour);
  }
  return Colours;
}

// The picture SDL would make for the game on Display: Display's size, Depth's standard format
// (at 8 bits with SDL's standard colours), and the display's full-screen flag.
SurfacePtr PictureLikeSdls(const SDL_Surface& Display, int Depth) {
  SurfacePtr Picture(SDL_CreateRGBSurface(SDL_SWSURFACE, Display.w, Display.h, Depth, 0, 0, 0, 0));
  if (!Picture) return nullptr;
  if (Picture->format->palette) {
    std::array<SDL_Color, 256> Colours = StandardColours();
    SDL_SetColors(Picture.get(), Colours.data(), 0, static_cast<int>(Colours.size()));
    Picture->flags |= SDL_HWPALETTE;
  }
  Picture->flags |= Display.flags & SDL_FULLSCREEN;
  return Picture;
}

// Mode at the display's depth with the window's own picture on it, or SDL's failure to set it;
// false where that is not taken, and SDL's own mode is to be set.
bool SetOwnScreen(const TVideoMode& Mode, std::optional<std::string>& Failure) {
  const int DisplayDepth = DisplayDepthUnder(Mode);
  if (DisplayDepth == 0) return false;
  Own = {};
  SDL_Surface* Display = SDL_SetVideoMode(Mode.Width, Mode.Height, DisplayDepth, Mode.Flags);
  if (!Display) {
    Screen = nullptr;
    Failure = SDL_GetError();
    return true;
  }
  SurfacePtr Picture = PictureLikeSdls(*Display, Mode.Depth);
  std::unique_ptr<TScreenPresenter> Presenter =
      Picture ? TScreenPresenter::Make(*Picture, *Display) : nullptr;
  if (!Presenter) return false;
  Screen = Picture.get();
  Own = {std::move(Picture), Display, std::move(Presenter)};
  return true;
}

}  // namespace

std::optional<std::string> StartVideo() {
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return SDL_GetError();
  SetGameWindowClass();
  return std::nullopt;
}

std::optional<std::string> SetPlayAreaMode(const TVideoMode& Mode, int32_t OffsetX,
                                           int32_t OffsetY) {
  ScreenOffsetX = OffsetX;
  ScreenOffsetY = OffsetY;
  std::optional<std::string> Failure;
  if (SetOwnScreen(Mode, Failure)) return Failure;
  return SetScreenMode(Mode);
}

std::optional<std::string> SetScreenMode(const TVideoMode& Mode) {
  Own = {};
  Screen = SDL_SetVideoMode(Mode.Width, Mode.Height, Mode.Depth, Mode.Flags);
  if (!Screen) return SDL_GetError();
  return std::nullopt;
}

void PresentScreen() {
  if (!ScreenIsOwn()) {
    SDL_Flip(Screen);
    return;
  }
  Own.Presenter->Present(*Screen, *Own.Display);
}

SDL_Surface* ScreenFormatCopy(SDL_Surface* Surface) {
  if (!ScreenIsOwn()) return SDL_DisplayFormat(Surface);
  // SDL_DisplayFormat's flags, for the software screen SDL's own picture is.
  const Uint32 Flags =
      SDL_SWSURFACE | (Surface->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK));
  return SDL_ConvertSurface(Surface, Screen->format, Flags);
}

void ReleaseScreen() {
  Screen = nullptr;
  Own = {};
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
  ReleaseScreen();
  SDL_Quit();
}
