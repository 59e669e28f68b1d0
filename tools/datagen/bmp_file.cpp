#include "tools/datagen/bmp_file.h"

namespace {

void Put(std::vector<uint8_t>& Bytes, uint32_t Value, int Size) {
  for (int k = 0; k < Size; ++k) Bytes.push_back(static_cast<uint8_t>(Value >> (8 * k)));
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Picture& Image) {
  const uint32_t RowBytes = (static_cast<uint32_t>(Image.Width) * 3 + 3) / 4 * 4;
  const uint32_t PixelBytes = RowBytes * static_cast<uint32_t>(Image.Height);
  constexpr uint32_t HeaderBytes = 14 + 40;
  std::vector<uint8_t> Bytes;
  Bytes.push_back('B');
  Bytes.push_back('M');
  Put(Bytes, HeaderBytes + PixelBytes, 4);
  Put(Bytes, 0, 4);
  Put(Bytes, HeaderBytes, 4);
  Put(Bytes, 40, 4);  // BITMAPINFOHEADER
  Put(Bytes, static_cast<uint32_t>(Image.Width), 4);
  Put(Bytes, static_cast<uint32_t>(Image.Height), 4);
  Put(Bytes, 1, 2);   // planes
  Put(Bytes, 24, 2);  // bits per pixel
  Put(Bytes, 0, 4);   // no compression
  Put(Bytes, PixelBytes, 4);
  Put(Bytes, 2835, 4);  // 72 dots per inch, both ways
  Put(Bytes, 2835, 4);
  Put(Bytes, 0, 4);
  Put(Bytes, 0, 4);
  for (int Y = Image.Height - 1; Y >= 0; --Y) {
    for (int X = 0; X < Image.Width; ++X) Put(Bytes, Image.At(X, Y), 3);  // blue, green, red
    for (uint32_t Pad = static_cast<uint32_t>(Image.Width) * 3; Pad < RowBytes; ++Pad) {
      Bytes.push_back(0);
    }
  }
  return Bytes;
}
