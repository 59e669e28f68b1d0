/*
 * Builds a BMP file in memory: a 14-byte file header, a 40-byte picture header and then the pixel
 * rows. The sizes are worked out first because the headers state them ahead of the pixels.
 */
#include "tools/datagen/bmp_file.h"

#include "tools/bank_writer/bank_writer.h"

std::vector<uint8_t> EncodeBmp(const Picture& Image) {
  // BMP rows fill whole groups of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const uint32_t RowBytes = (static_cast<uint32_t>(Image.Width) * 3 + 3) / 4 * 4;
  const uint32_t PixelBytes = RowBytes * static_cast<uint32_t>(Image.Height);
  constexpr uint32_t HeaderBytes = 14 + 40;
  std::vector<uint8_t> Bytes;
  Bytes.push_back('B');
  Bytes.push_back('M');
  PutLittleEndian(Bytes, HeaderBytes + PixelBytes, 4);
  PutLittleEndian(Bytes, 0, 4);
  // The pixels begin right after the two headers, at byte 54.
  PutLittleEndian(Bytes, HeaderBytes, 4);
  PutLittleEndian(Bytes, 40, 4);  // BITMAPINFOHEADER
  PutLittleEndian(Bytes, static_cast<uint32_t>(Image.Width), 4);
  PutLittleEndian(Bytes, static_cast<uint32_t>(Image.Height), 4);
  PutLittleEndian(Bytes, 1, 2);   // planes
  PutLittleEndian(Bytes, 24, 2);  // bits per pixel
  PutLittleEndian(Bytes, 0, 4);   // no compression
  PutLittleEndian(Bytes, PixelBytes, 4);
  PutLittleEndian(Bytes, 2835, 4);  // 72 dots per inch, both ways
  PutLittleEndian(Bytes, 2835, 4);
  PutLittleEndian(Bytes, 0, 4);
  PutLittleEndian(Bytes, 0, 4);
  // A positive height in the header means that the bottom row comes first.
  for (int Y = Image.Height - 1; Y >= 0; --Y) {
    for (int X = 0; X < Image.Width; ++X) {
      PutLittleEndian(Bytes, Image.At(X, Y), 3);  // blue, green, red
    }
    for (uint32_t Pad = static_cast<uint32_t>(Image.Width) * 3; Pad < RowBytes; ++Pad) {
      Bytes.push_back(0);
    }
  }
  return Bytes;
}
