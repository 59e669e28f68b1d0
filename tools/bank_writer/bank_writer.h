#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes sprite-bank files, for the data generator and for test fixtures.
// The game itself only reads them.

struct BankPicture {
  int32_t Reserved0 = 0;
  int32_t Reserved1 = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BitsPerPixel = 16;
  uint32_t RMask = 0xF800;
  uint32_t GMask = 0x07E0;
  uint32_t BMask = 0x001F;
  uint32_t AMask = 0;
  // Written as a palette block when PaletteCount is above 0: red, green, blue
  // and a reserved byte per colour.
  int32_t PaletteCount = 0;
  std::vector<uint8_t> Palette;
  // The pixel rows, top first, no padding; PixelBytes is their length.
  std::vector<uint8_t> Pixels;
};

// The file's bytes, exactly as the game reads them.
std::vector<uint8_t> EncodeBank(const BankPicture& Picture);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteBankFile(const std::string& Path, const BankPicture& Picture);
void WriteBytes(const std::string& Path, const std::vector<uint8_t>& Bytes);

// Appends the Size low-order bytes of Value, lowest first: the byte order of the
// game's files.
void PutLittleEndian(std::vector<uint8_t>& Bytes, uint32_t Value, int Size);

// A 16-bit (5-6-5) picture from 0xRRGGBB colours, one per pixel, rows top first.
BankPicture Rgb565Picture(int32_t Width, int32_t Height, const std::vector<uint32_t>& Rgb);

// The 5-6-5 value of a 0xRRGGBB colour.
uint16_t ToRgb565(uint32_t Rgb);
