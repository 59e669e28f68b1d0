/*
 * Turns a picture held in memory into the bytes of a sprite-bank file and writes them out.
 * EncodeBank lays the fields down through PutLittleEndian, so the result does not depend on the
 * machine's byte order, and WriteBankFile passes its bytes to WriteBytes. Rgb565Picture makes such
 * a picture from plain colours, with ToRgb565 packing each one.
 */
#include "tools/bank_writer/bank_writer.h"

#include <fstream>
#include <stdexcept>

void PutLittleEndian(std::vector<uint8_t>& Bytes, uint32_t Value, int Size) {
  // 0x1234 with Size 2 gives 0x34, 0x12. Size may be 4 at most, since a shift by 32 bits is
  // undefined.
  for (int Byte = 0; Byte < Size; ++Byte) Bytes.push_back(static_cast<uint8_t>(Value >> 8 * Byte));
}

std::vector<uint8_t> EncodeBank(const BankPicture& Picture) {
  std::vector<uint8_t> Bytes;
  // The order of this list is the order in the file, four bytes a value.
  for (uint32_t Value :
       {static_cast<uint32_t>(Picture.Reserved0), static_cast<uint32_t>(Picture.Reserved1),
        static_cast<uint32_t>(Picture.Width), static_cast<uint32_t>(Picture.Height),
        static_cast<uint32_t>(Picture.BitsPerPixel), Picture.RMask, Picture.GMask, Picture.BMask,
        Picture.AMask}) {
    PutLittleEndian(Bytes, Value, 4);
  }
  // The count is written even when it is 0; the palette's length and bytes follow only when it is
  // above 0.
  PutLittleEndian(Bytes, static_cast<uint32_t>(Picture.PaletteCount), 4);
  if (Picture.PaletteCount > 0) {
    PutLittleEndian(Bytes, static_cast<uint32_t>(Picture.Palette.size()), 4);
    Bytes.insert(Bytes.end(), Picture.Palette.begin(), Picture.Palette.end());
  }
  PutLittleEndian(Bytes, static_cast<uint32_t>(Picture.Pixels.size()), 4);
  Bytes.insert(Bytes.end(), Picture.Pixels.begin(), Picture.Pixels.end());
  return Bytes;
}

void WriteBytes(const std::string& Path, const std::vector<uint8_t>& Bytes) {
  std::ofstream File(Path, std::ios::binary | std::ios::trunc);
  File.write(reinterpret_cast<const char*>(Bytes.data()),
             static_cast<std::streamsize>(Bytes.size()));
  // A failed open leaves the stream in the same failed state, so this one check covers both.
  if (!File) throw std::runtime_error(Path + ": cannot write the file");
}

void WriteBankFile(const std::string& Path, const BankPicture& Picture) {
  WriteBytes(Path, EncodeBank(Picture));
}

// Drops the low 3, 2 and 3 bits of red, green and blue: 0xFF8040 gives 31, 32 and 8, packed as
// 0xFC08.
uint16_t ToRgb565(uint32_t Rgb) {
  const uint32_t R = (Rgb >> 16) & 0xFF, G = (Rgb >> 8) & 0xFF, B = Rgb & 0xFF;
  return static_cast<uint16_t>((R >> 3) << 11 | (G >> 2) << 5 | (B >> 3));
}

BankPicture Rgb565Picture(int32_t Width, int32_t Height, const std::vector<uint32_t>& Rgb) {
  if (Rgb.size() != static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height)) {
    throw std::invalid_argument("Rgb565Picture: the colours do not fill the picture");
  }
  // The depth and masks keep their defaults, which describe just the layout that ToRgb565 packs.
  BankPicture Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  Picture.Pixels.reserve(Rgb.size() * 2);
  for (uint32_t Colour : Rgb) {
    const uint16_t Value = ToRgb565(Colour);
    Picture.Pixels.push_back(static_cast<uint8_t>(Value));
    Picture.Pixels.push_back(static_cast<uint8_t>(Value >> 8));
  }
  return Picture;
}
