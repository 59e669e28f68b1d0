// Writes the bank loader's seeds into the folder named on the command line: small banks of each
// depth the game knows, and cut ones.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/bank_writer/bank_writer.h"

namespace {

// Byte i is i * 37 + 11 modulo 256: 11, 48, 85 and so on. As 37 is odd, no value repeats within
// 256 bytes, so a shifted or swapped byte shows.
std::vector<uint8_t> Ramp(std::size_t Length) {
  std::vector<uint8_t> Bytes(Length);
  for (std::size_t i = 0; i < Length; ++i) Bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  return Bytes;
}

BankPicture Picture(int32_t Width, int32_t Height, int32_t Bits, uint32_t R, uint32_t G, uint32_t B,
                    uint32_t A = 0) {
  BankPicture P;
  P.Width = Width;
  P.Height = Height;
  P.BitsPerPixel = Bits;
  P.RMask = R;
  P.GMask = G;
  P.BMask = B;
  P.AMask = A;
  // Bits round up to whole bytes and rows carry no padding: 33 by 2 at 16 bits gives 132 bytes.
  P.Pixels = Ramp(static_cast<std::size_t>(Width * Height * ((Bits + 7) / 8)));
  return P;
}

// Drop must not exceed the encoded length, or the unsigned subtraction wraps.
std::vector<uint8_t> Cut(const BankPicture& P, std::size_t Drop) {
  std::vector<uint8_t> Bytes = EncodeBank(P);
  Bytes.resize(Bytes.size() - Drop);
  return Bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string Folder = argv[1];
  try {
    const BankPicture Rgb565 = Picture(4, 3, 16, 0xF800, 0x07E0, 0x001F);
    // 33 pixels wide: the file's rows are shorter than the surface's.
    const BankPicture OddPitch = Picture(33, 2, 16, 0xF800, 0x07E0, 0x001F);
    const BankPicture Rgb888 = Picture(3, 2, 24, 0xFF0000, 0x00FF00, 0x0000FF);
    const BankPicture Argb = Picture(2, 2, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    // The masks are zero because the colours come from the palette, at 4 bytes an entry: 256
    // entries take 1024 bytes.
    BankPicture Indexed = Picture(4, 2, 8, 0, 0, 0);
    Indexed.PaletteCount = 256;
    Indexed.Palette = Ramp(1024);
    BankPicture ShortPalette = Picture(2, 1, 8, 0, 0, 0);
    ShortPalette.PaletteCount = 4;
    ShortPalette.Palette = Ramp(16);
    // Differs from the good 16-bit picture only in its palette count.
    BankPicture NoPaletteCount = Rgb565;
    NoPaletteCount.PaletteCount = -1;

    WriteBankFile(Folder + "/rgb565_4x3.abk", Rgb565);
    WriteBankFile(Folder + "/rgb565_33x2.abk", OddPitch);
    WriteBankFile(Folder + "/rgb888_3x2.abk", Rgb888);
    WriteBankFile(Folder + "/argb8888_2x2.abk", Argb);
    WriteBankFile(Folder + "/indexed_4x2.abk", Indexed);
    WriteBankFile(Folder + "/indexed_short_palette.abk", ShortPalette);
    WriteBankFile(Folder + "/negative_palette_count.abk", NoPaletteCount);
    // The pixels take 4 * 3 * 2 = 24 bytes, so losing 5 leaves two whole rows and 3 bytes of the
    // third.
    WriteBytes(Folder + "/cut_in_rows.abk", Cut(Rgb565, 5));
    // Counts on the pixels following the palette: the 8 pixel bytes go, and 924 palette bytes with
    // them, leaving 100.
    WriteBytes(Folder + "/cut_in_palette.abk", Cut(Indexed, 8 + 1024 - 100));
    // Dropping all but 20 bytes keeps exactly the first 20, whatever the encoded length.
    WriteBytes(Folder + "/cut_in_header.abk", Cut(Rgb565, EncodeBank(Rgb565).size() - 20));
  } catch (const std::exception& Error) {
    std::fprintf(stderr, "%s\n", Error.what());
    // Seeds written before the failure are not removed here.
    return 1;
  }
  return 0;
}
