#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/engine/engine_globals.h"
#include "tests/support/platform/temp_folder_test.h"

// A headless SDL screen, the engine on it, and a temporary program folder as the
// current folder, with an empty gamedata/ in it.
class EngineTest : public GameDataFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the video mode again (and remakes the engine on it).
  void OpenScreen(int Width, int Height, int Depth, Uint32 Flags = 0);
};

// Writes gamedata/<Name>: a 16-bit bank of one row of cells, cell k filled with
// Colours[k] (0xRRGGBB).
void WriteSolidCellsBank(const std::string& Name, int CellWidth, int CellHeight,
                         const std::vector<uint32_t>& Colours);

// The colour of one pixel of a surface, as 0xRRGGBB.
uint32_t PixelRgb(SDL_Surface* Surface, int X, int Y);
// The raw value of one pixel.
uint32_t PixelValue(SDL_Surface* Surface, int X, int Y);
// Where drawing on a surface is confined, as "x,y wxh".
std::string ClipArea(SDL_Surface* Surface);
