#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"
#include "tests/support/game/game_globals.h"
#include "tools/bank_writer/bank_writer.h"

// Fixtures of the logo and introduction screens: their banks at the real cell sizes,
// in colours that tell every picture apart on the screen.

inline constexpr uint32_t BorderColour = 0x20A040;
inline constexpr uint32_t MiddleColour = 0x6000C0;
inline constexpr uint32_t LogoColour = 0xF8FC00;
inline constexpr uint32_t Magenta = 0xFF00FF;

// Cell k of the flash: see-through magenta for cell 0, a colour of its own for the others.
inline uint32_t FlashColour(int Cell) { return Cell == 0 ? Magenta : CellColour(Cell); }

// The border picture: BorderColour, with MiddleColour where the play area lies in full
// screen.
inline void WriteBorderBank() {
  std::vector<uint32_t> Rgb(640 * 480, BorderColour);
  for (int Y = 112; Y < 112 + 256; ++Y) {
    for (int X = 160; X < 160 + 320; ++X) Rgb[static_cast<std::size_t>(Y * 640 + X)] = MiddleColour;
  }
  WriteBankFile("gamedata/background_game.abk", Rgb565Picture(640, 480, Rgb));
}

inline void WriteLogoBanks() {
  WriteBorderBank();
  WriteSolidCellsBank("Quillmoor.abk", 300, 110, {LogoColour});
  std::vector<uint32_t> Flash;
  for (int Cell = 0; Cell < 10; ++Cell) Flash.push_back(FlashColour(Cell));
  WriteSolidCellsBank("Thunder.abk", 64, 48, Flash);
}

// The 16 by 16 font: cell k in CellColour(k).
inline void WriteFontBank() { WriteSolidCellsBank("char16x16.abk", 16, 16, CellColours(81)); }

// The engine on a 320 by 256 window, the game's globals as at start, put back afterwards.
class GameScreenTest : public EngineTest {
 protected:
  // The game's reset ends the engine and SDL as well.
  void TearDown() override { ResetGameGlobals(); }

  // The 640 by 480 full screen as the game's start-up leaves it.
  void OpenFullScreen() {
    OpenScreen(640, 480, 16, SDL_FULLSCREEN);
    ScreenOffsetX = 160;
    ScreenOffsetY = 112;
    VideoFlags = SDL_FULLSCREEN;
    BorderPending = true;
  }

  // The colour at a play-area pixel of the screen.
  uint32_t PlayAreaPixel(int X, int Y) const {
    return PixelRgb(Screen, X + ScreenOffsetX, Y + ScreenOffsetY);
  }
  static uint32_t Shown(uint32_t Rgb) { return AsShown(Screen, Rgb); }
};
