#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite.h"

// Fixture helpers for the building's actors.

// A solid colour per cell, all distinct and none magenta, each exact in 5-6-5.
inline uint32_t CellColour(int Cell) {
  const uint32_t Red = static_cast<uint32_t>(Cell & 31) << 3;
  const uint32_t Green = static_cast<uint32_t>((Cell >> 5) + 1) << 2;
  return Red << 16 | Green << 8 | 0x18;
}

inline std::vector<uint32_t> CellColours(int Cells) {
  std::vector<uint32_t> Colours;
  for (int Cell = 0; Cell < Cells; ++Cell) Colours.push_back(CellColour(Cell));
  return Colours;
}

// A colour as a surface of this format shows it.
inline uint32_t AsShown(SDL_Surface* Surface, uint32_t Rgb) {
  Uint8 R, G, B;
  SDL_GetRGB(SDL_MapRGB(Surface->format, Rgb >> 16 & 0xFF, Rgb >> 8 & 0xFF, Rgb & 0xFF),
             Surface->format, &R, &G, &B);
  return uint32_t{R} << 16 | uint32_t{G} << 8 | B;
}

// A sprite of one cell of "gamedata/<Bank>" that runs a given step as its move:
// it stands in for the player, or for a sprite another actor looks up.
class TStandIn : public TSprite {
 public:
  TStandIn(const std::string& Bank, int CellSize, double StandX, double StandY, int32_t Depth,
           std::function<void(TStandIn&)> Step = {})
      : TSprite(TSpriteSetup{"gamedata/" + Bank, " ", 0, CellSize, CellSize, false, StandX, StandY,
                             Depth}),
        OnMove(std::move(Step)) {}

  void Move() override {
    if (OnMove) OnMove(*this);
  }

 private:
  std::function<void(TStandIn&)> OnMove;
};
