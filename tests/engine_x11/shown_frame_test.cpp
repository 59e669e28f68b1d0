#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/x11/shown_pixels.h"

namespace {

// The engine on a real window: what the X server shows of each frame.
using ShownFrameTest = EngineTest;

constexpr uint32_t Red = 0xF80000, Backdrop = 0x00FC00;

// The window holds the screen at 16 bits: compare the bits that 5-6-5 keeps.
uint32_t Kept(uint32_t Rgb) { return Rgb & 0xF8FCF8; }

// A pixel of what the X server shows in the game's 320 pixels wide window.
uint32_t WindowPixel(int X, int Y) {
  const std::vector<uint32_t> Shown = ShownPixels();
  const std::size_t At = static_cast<std::size_t>(Y) * 320 + static_cast<std::size_t>(X);
  return At < Shown.size() ? Shown[At] : 0xFFFFFFFF;
}

TEST_F(ShownFrameTest, EveryFrameReachesTheWindow) {
  WriteSolidCellsBank("block.abk", 8, 8, {Red});
  SDL_FillRect(Screen, nullptr, SDL_MapRGB(Screen->format, 0, 0xFC, 0));
  Engine->ClearSprites();
  TSprite* Block =
      Engine->AddSprite(std::make_unique<TSprite>(TSpriteSetup{.FileName = "gamedata/block.abk",
                                                               .Text = " ",
                                                               .CellWidth = 8,
                                                               .CellHeight = 8,
                                                               .X = 10,
                                                               .Y = 10}),
                        "block");
  // The base Move shows frame 0 of animation 0.
  Block->Anims[0].Frames[0] = " ";
  Engine->Update();
  EXPECT_EQ(Kept(WindowPixel(12, 12)), Red);
  EXPECT_EQ(Kept(WindowPixel(100, 100)), Backdrop);
  Block->X = 50;
  Engine->Update();
  EXPECT_EQ(Kept(WindowPixel(12, 12)), Backdrop);
  EXPECT_EQ(Kept(WindowPixel(52, 12)), Red);
}

}  // namespace
