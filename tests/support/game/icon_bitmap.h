#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

// Writes a picture that the game takes for its icon: 32 by 32 pixels in 24 bits, one colour.
inline void WriteIconBitmap(const std::string& Path) {
  SDL_Surface* Picture = SDL_CreateRGBSurface(0, 32, 32, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  ASSERT_NE(Picture, nullptr);
  SDL_FillRect(Picture, nullptr, 0x3060C0);
  const int Saved = SDL_SaveBMP(Picture, Path.c_str());
  SDL_FreeSurface(Picture);
  ASSERT_EQ(Saved, 0) << Path;
}
