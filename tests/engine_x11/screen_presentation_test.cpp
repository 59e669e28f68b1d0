#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/fast_paths.h"
#include "engine/sprite_engine.h"
#include "engine/window.h"
#include "platform/sdl_ptr.h"
#include "tests/support/engine/engine_globals.h"
#include "tests/support/platform/temp_folder_test.h"
#include "tests/support/x11/shown_pixels.h"

namespace {

// The game's video modes on the test program's X server, of 24 bits, SDL's own way (the fast
// paths off) beside the engine's.
class ScreenPresentationTest : public GameDataFolderTest {
 protected:
  void SetUp() override {
    GameDataFolderTest::SetUp();
    ASSERT_EQ(StartVideo(), std::nullopt);
  }
  void TearDown() override { ResetEngineGlobals(); }

  void SetMode(const TVideoMode& Mode, bool Fast) {
    FastPathsOn = Fast;
    const bool FullScreen = Mode.Flags != 0;
    ASSERT_EQ(SetPlayAreaMode(Mode, FullScreen ? 160 : 0, FullScreen ? 112 : 0), std::nullopt);
  }
};

struct TModeRow {
  const char* Name;
  TVideoMode Mode;
};

const TModeRow Modes[] = {
    {"window at 16 bits", {320, 256, 16, 0}},
    {"full screen at 16 bits", {640, 480, 16, SDL_FULLSCREEN}},
    {"window at 8 bits", {320, 256, 8, 0}},
    {"full screen at 8 bits", {640, 480, 8, SDL_FULLSCREEN}},
};

// Everything of a surface that the game and SDL's blits read, but its pixels.
std::string Look(const SDL_Surface& Surface) {
  const SDL_PixelFormat& F = *Surface.format;
  std::string Text =
      std::to_string(Surface.w) + "x" + std::to_string(Surface.h) + " pitch " +
      std::to_string(Surface.pitch) + " flags " + std::to_string(Surface.flags) + " offset " +
      std::to_string(Surface.offset) + " clip " + std::to_string(Surface.clip_rect.x) + "," +
      std::to_string(Surface.clip_rect.y) + " " + std::to_string(Surface.clip_rect.w) + "x" +
      std::to_string(Surface.clip_rect.h) + " bits " + std::to_string(F.BitsPerPixel) + "/" +
      std::to_string(F.BytesPerPixel);
  const Uint32 Fields[] = {F.Rmask,  F.Gmask, F.Bmask, F.Amask, F.Rshift, F.Gshift, F.Bshift,
                           F.Ashift, F.Rloss, F.Gloss, F.Bloss, F.Aloss,  F.alpha,  F.colorkey};
  Text += " format";
  for (const Uint32 Field : Fields) Text += " " + std::to_string(Field);
  if (F.palette) {
    Text += " palette " + std::to_string(F.palette->ncolors);
    for (int Index = 0; Index < F.palette->ncolors; ++Index) {
      const SDL_Color& C = F.palette->colors[Index];
      Text += " " + std::to_string(C.r) + "," + std::to_string(C.g) + "," + std::to_string(C.b) +
              "," + std::to_string(C.unused);
    }
  }
  return Text;
}

TEST_F(ScreenPresentationTest, TheScreenAndTheBackgroundBufferAreMadeAsSdlMakesThem) {
  for (const TModeRow& R : Modes) {
    std::string Looks[2];
    for (const bool Fast : {false, true}) {
      ASSERT_NO_FATAL_FAILURE(SetMode(R.Mode, Fast)) << R.Name;
      // On this display of 24 bits the fast paths take the window's own picture.
      EXPECT_EQ(Screen != SDL_GetVideoSurface(), Fast) << R.Name;
      const SurfacePtr Buffer(ScreenFormatCopy(Screen));
      ASSERT_NE(Buffer, nullptr) << R.Name;
      Looks[Fast] = "screen " + Look(*Screen) + "; buffer " + Look(*Buffer);
    }
    EXPECT_EQ(Looks[true], Looks[false]) << R.Name;
  }
}

// Every value a pixel can hold: at 16 bits each once in the screen's top left 256 by 256
// pixels, its rows shifted along so that no value stands where its row starts, at 8 bits each
// index on every row; the rest of the screen a pattern of its own.
void FillScreen() {
  for (int Y = 0; Y < Screen->h; ++Y) {
    Uint8* Row = static_cast<Uint8*>(Screen->pixels) + Y * Screen->pitch;
    for (int X = 0; X < Screen->w; ++X) {
      const int Pattern = X * 977 + Y * 31;
      if (Screen->format->BytesPerPixel == 1) {
        Row[X] = static_cast<Uint8>(X < 256 ? (X + Y) & 255 : Pattern);
      } else {
        reinterpret_cast<Uint16*>(Row)[X] =
            static_cast<Uint16>(X < 256 && Y < 256 ? Y << 8 | ((X + Y) & 255) : Pattern);
      }
    }
  }
}

void SetPixel(int X, int Y, Uint32 Value) {
  Uint8* Row = static_cast<Uint8*>(Screen->pixels) + Y * Screen->pitch;
  if (Screen->format->BytesPerPixel == 1) {
    Row[X] = static_cast<Uint8>(Value);
  } else {
    reinterpret_cast<Uint16*>(Row)[X] = static_cast<Uint16>(Value);
  }
}

TEST_F(ScreenPresentationTest, EveryValueIsShownAsSdlShowsIt) {
  for (const TModeRow& R : Modes) {
    std::vector<uint32_t> Shown[2];
    for (const bool Fast : {false, true}) {
      ASSERT_NO_FATAL_FAILURE(SetMode(R.Mode, Fast)) << R.Name;
      FillScreen();
      PresentScreen();
      Shown[Fast] = ShownPixels();
    }
    ASSERT_EQ(Shown[false].size(), static_cast<std::size_t>(R.Mode.Width * R.Mode.Height))
        << R.Name;
    EXPECT_TRUE(Shown[true] == Shown[false]) << R.Name << ": the display shows other pixels";
  }
}

// What changes between two frames is shown, wherever in a row it lies, and nothing else is lost.
TEST_F(ScreenPresentationTest, ChangesFromFrameToFrameAreShownAsSdlShowsThem) {
  struct TChange {
    const char* Name;
    std::function<void()> Make;
  };
  const TChange Changes[] = {
      {"nothing", [] {}},
      {"a row's first pixel", [] { SetPixel(0, 5, 0x1234); }},
      {"a row's last pixel", [] { SetPixel(Screen->w - 1, 6, 0x4321); }},
      {"both ends of a row",
       [] {
         SetPixel(0, 7, 0x0F0F);
         SetPixel(Screen->w - 1, 7, 0xF0F0);
       }},
      {"a pixel on either side of a block's edge",
       [] {
         SetPixel(7, 8, 0x1111);
         SetPixel(8, 9, 0x2222);
         SetPixel(15, 10, 0x3333);
         SetPixel(16, 10, 0x4444);
       }},
      {"the last row",
       [] {
         for (int X = 0; X < Screen->w; X += 3) SetPixel(X, Screen->h - 1, static_cast<Uint32>(X));
       }},
      {"the whole screen",
       [] {
         for (int Y = 0; Y < Screen->h; ++Y) {
           for (int X = 0; X < Screen->w; ++X) SetPixel(X, Y, static_cast<Uint32>(X ^ Y));
         }
       }},
  };
  for (const TModeRow& R : Modes) {
    std::vector<std::vector<uint32_t>> Shown[2];
    for (const bool Fast : {false, true}) {
      ASSERT_NO_FATAL_FAILURE(SetMode(R.Mode, Fast)) << R.Name;
      FillScreen();
      PresentScreen();
      for (const TChange& Change : Changes) {
        Change.Make();
        PresentScreen();
        Shown[Fast].push_back(ShownPixels());
      }
    }
    for (std::size_t Index = 0; Index < std::size(Changes); ++Index) {
      EXPECT_TRUE(Shown[true][Index] == Shown[false][Index])
          << R.Name << ", " << Changes[Index].Name << ": the display shows other pixels";
    }
  }
}

TEST_F(ScreenPresentationTest, ADoorsProgramHasSdlsOwnScreenAndTheGameItsPictureBack) {
  SetMode({640, 480, 16, SDL_FULLSCREEN}, true);
  // A door's program: SDL's own window while it runs, then the game's mode again.
  ASSERT_EQ(SetScreenMode({320, 256, 16, 0}), std::nullopt);
  EXPECT_EQ(Screen, SDL_GetVideoSurface());
  SetMode({640, 480, 16, SDL_FULLSCREEN}, true);
  EXPECT_NE(Screen, SDL_GetVideoSurface());
  EXPECT_EQ(Screen->w, 640);
  ShutdownEngineAndSdl();
  EXPECT_EQ(Screen, nullptr);
}

}  // namespace
