#pragma once

#include <memory>

#include "engine/sprite.h"

// The two forms of a sprite's ID in the engine's list. Both take the sprite
// already made: its construction has used up its creation number.

// Adds Sprite under its place in the list, two digits, then Kind: "03Porta".
void AddWithIndexID(std::unique_ptr<TSprite> Sprite, const char* Kind);

// Adds Sprite under the engine's creation counter, four digits, then Kind: the
// sprite's own number plus one, "0001Logo".
void AddWithSerialID(std::unique_ptr<TSprite> Sprite, const char* Kind);
