#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// The colour of WriteIconBitmap's picture, 0xRRGGBB.
constexpr uint32_t IconBitmapColour = 0xC06030;

// Writes a picture that the game takes for its icon: 32 by 32 pixels in 24 bits, one colour.
inline void WriteIconBitmap(const std::string& Path) {
  SDL_Surface* Picture = SDL_CreateRGBSurface(0, 32, 32, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  ASSERT_NE(Picture, nullptr);
  SDL_FillRect(Picture, nullptr,
               SDL_MapRGB(Picture->format, IconBitmapColour >> 16, (IconBitmapColour >> 8) & 0xFF,
                          IconBitmapColour & 0xFF));
  const int Saved = SDL_SaveBMP(Picture, Path.c_str());
  SDL_FreeSurface(Picture);
  ASSERT_EQ(Saved, 0) << Path;
}
