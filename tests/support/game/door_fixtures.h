#pragma once

#include <memory>
#include <string>

#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"
#include "game/actors/porta.h"

// A door that runs Command, at building x MapX, added with an ID made as the building makes its
// doors'.
inline TPorta* AddDoor(const std::string& Command, double MapX, double DoorY = 112) {
  return static_cast<TPorta*>(Engine->AddSprite(std::make_unique<TPorta>(Command, MapX, DoorY),
                                                ZeroPad(Engine->Count, 2) + "Porta"));
}
