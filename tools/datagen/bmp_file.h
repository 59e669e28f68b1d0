#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/picture.h"

// The bytes of a Windows BMP file of the picture: 24 bits per pixel, no
// compression, rows bottom first, as SDL_LoadBMP reads it.
std::vector<uint8_t> EncodeBmp(const Picture& Image);
