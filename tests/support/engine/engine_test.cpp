/*
 * Gives engine tests a screen, fixture banks and pixel readers. SetUp needs the base fixture's
 * folder first, then starts video and opens a 320 by 256 window at 16 bits; TearDown resets every
 * engine global. Banks are written as RGB pictures, and the readers turn surface pixels back into
 * comparable values.
 */
#include "tests/support/engine/engine_test.h"

#include <optional>
#include <string>

#include "engine/sprite_engine.h"
#include "engine/window.h"
#include "tools/bank_writer/bank_writer.h"

void EngineTest::SetUp() {
  GameDataFolderTest::SetUp();
  ASSERT_EQ(StartVideo(), std::nullopt);
  OpenScreen(320, 256, 16);
}

void EngineTest::TearDown() { ResetEngineGlobals(); }

void EngineTest::OpenScreen(int Width, int Height, int Depth, Uint32 Flags) {
  // The old engine ends before its video mode is replaced; a failed mode set returns before a new
  // one is made.
  if (Engine) Engine->Shutdown();
  ASSERT_EQ(SetScreenMode({Width, Height, Depth, Flags}), std::nullopt);
  Engine = std::make_unique<TSpriteEngine>();
}

void WriteSolidCellsBank(const std::string& Name, int CellWidth, int CellHeight,
                         const std::vector<uint32_t>& Colours) {
  const int Width = CellWidth * static_cast<int>(Colours.size());
  std::vector<uint32_t> Rgb(static_cast<std::size_t>(Width * CellHeight));
  for (int Y = 0; Y < CellHeight; ++Y) {
    // With cells 32 wide, X = 40 gives 40 / 32 = 1, the second colour.
    for (int X = 0; X < Width; ++X)
      Rgb[static_cast<std::size_t>(Y * Width + X)] = Colours[X / CellWidth];
  }
  WriteBankFile("gamedata/" + Name, Rgb565Picture(Width, CellHeight, Rgb));
}

uint32_t PixelValue(SDL_Surface* Surface, int X, int Y) {
  // The pitch counts bytes and may include padding, so rows are stepped on a byte pointer.
  const auto* Row = static_cast<const uint8_t*>(Surface->pixels) + Y * Surface->pitch;
  const uint8_t* P = Row + X * Surface->format->BytesPerPixel;
  switch (Surface->format->BytesPerPixel) {
    case 1:
      return *P;
    case 2:
      return *reinterpret_cast<const uint16_t*>(P);
    case 3:
      // Lowest byte first: 30, 60, C0 reads as 0xC06030.
      return uint32_t{P[0]} | uint32_t{P[1]} << 8 | uint32_t{P[2]} << 16;
    default:
      return *reinterpret_cast<const uint32_t*>(P);
  }
}

uint32_t PixelRgb(SDL_Surface* Surface, int X, int Y) {
  Uint8 R, G, B;
  SDL_GetRGB(PixelValue(Surface, X, Y), Surface->format, &R, &G, &B);
  return uint32_t{R} << 16 | uint32_t{G} << 8 | B;
}

std::string ClipArea(SDL_Surface* Surface) {
  SDL_Rect Clip;
  SDL_GetClipRect(Surface, &Clip);
  return std::to_string(Clip.x) + "," + std::to_string(Clip.y) + " " + std::to_string(Clip.w) +
         "x" + std::to_string(Clip.h);
}
