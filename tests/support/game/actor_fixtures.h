#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/sprite.h"
#include "tests/support/engine/cell_colours.h"

// Fixture helpers for the building's actors.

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
