#include "engine/sprite_bank.h"

#include <SDL/SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/regular_file.h"

// A bank file is a dump of a picture surface: nine header integers (two
// reserved, width, height, bits per pixel, the four colour masks), an optional
// palette block and the pixel rows, all integers 32-bit little-endian.

namespace {

struct FileCloser {
  void operator()(std::FILE* File) const { std::fclose(File); }
};

class BankReader {
 public:
  explicit BankReader(const std::string& FilePath) : Path(FilePath) {
    TReadFailure Failure;
    TFileDescriptor Opened = OpenRegularFile(Path.c_str(), Failure);
    if (!Opened.Valid()) Fail(FailureText(Failure));
    struct stat Info {};
    Remaining = fstat(Opened.Get(), &Info) == 0 ? Info.st_size : 0;
    File.reset(fdopen(Opened.Get(), "rb"));
    if (!File) Fail(FailureText({TReadFailure::Open, errno, 0}));
    Opened.Release();
  }

  [[noreturn]] void Fail(const std::string& What) const { throw BankError(Path + ": " + What); }

  int64_t BytesLeft() const { return Remaining; }

  int32_t ReadInt(const char* Field) {
    unsigned char Bytes[4];
    Read(Bytes, sizeof Bytes, Field);
    return static_cast<int32_t>(uint32_t{Bytes[0]} | uint32_t{Bytes[1]} << 8 |
                                uint32_t{Bytes[2]} << 16 | uint32_t{Bytes[3]} << 24);
  }

  std::vector<unsigned char> ReadBlock(int32_t Length, const char* Block) {
    // A length beyond the end of the file fails before anything is allocated.
    if (Length > Remaining) Fail(std::string("the file ends inside ") + Block);
    std::vector<unsigned char> Bytes(static_cast<std::size_t>(Length));
    Read(Bytes.data(), Bytes.size(), Block);
    return Bytes;
  }

 private:
  void Read(void* Target, std::size_t Length, const char* What) {
    if (Length == 0) return;
    if (std::fread(Target, 1, Length, File.get()) != Length) {
      if (std::ferror(File.get())) Fail(FailureText({TReadFailure::Read, errno, 0}));
      Fail(std::string("the file ends inside ") + What);
    }
    Remaining -= static_cast<int64_t>(Length);
  }

  std::string Path;
  std::unique_ptr<std::FILE, FileCloser> File;
  int64_t Remaining = 0;
};

// Wide enough for any depth a file may claim; the depth is checked after.
int64_t BytesPerPixel(int64_t BitsPerPixel) { return (BitsPerPixel + 7) / 8; }

}  // namespace

void TSprite::LoadBank(const std::string& BankFileName) {
  BankReader Reader(BankFileName);
  static const char* const HeaderFields[9] = {
      "the bank header (Reserved0)",    "the bank header (Reserved1)",
      "the bank header (PictureWidth)", "the bank header (PictureHeight)",
      "the bank header (BitsPerPixel)", "the bank header (RMask)",
      "the bank header (GMask)",        "the bank header (BMask)",
      "the bank header (AMask)"};
  for (int i = 0; i < 9; ++i) BankHeader[i] = Reader.ReadInt(HeaderFields[i]);
  const int32_t PictureWidth = BankHeader[2];
  const int32_t PictureHeight = BankHeader[3];
  const int32_t BitsPerPixel = BankHeader[4];
  // The bytes of one pixel row in the file, without the surface's padding.
  const int64_t RowLength = int64_t{PictureWidth} * BytesPerPixel(BitsPerPixel);

  // Pictures below 8 bits pack several pixels into a byte, which the row
  // layout does not describe. SDL 1.2 keeps the pitch in 16 bits and clips in
  // 16-bit rectangles, so larger pictures cannot be made either.
  const int64_t Pitch = (RowLength + 3) / 4 * 4;
  if (BitsPerPixel < 8 || BitsPerPixel > 32 || PictureWidth < 0 || PictureHeight < 0 ||
      PictureWidth > 32767 || PictureHeight > 32767 || Pitch > 65535) {
    Reader.Fail("a picture of " + std::to_string(PictureWidth) + "x" +
                std::to_string(PictureHeight) + " at " + std::to_string(BitsPerPixel) +
                " bits per pixel cannot be made");
  }
  // A file too short to hold the rows can never load: fail before making a
  // surface that a few bytes of header could make gigabytes large.
  if (Reader.BytesLeft() < RowLength * PictureHeight) {
    Reader.Fail("the file ends inside the pixel block");
  }
  BankSurface.reset(
      SDL_CreateRGBSurface(0, PictureWidth, PictureHeight, BitsPerPixel,
                           static_cast<Uint32>(BankHeader[5]), static_cast<Uint32>(BankHeader[6]),
                           static_cast<Uint32>(BankHeader[7]), static_cast<Uint32>(BankHeader[8])));
  if (!BankSurface) {
    Reader.Fail(std::string("the picture surface cannot be made: ") + SDL_GetError());
  }

  const int32_t PaletteCount = Reader.ReadInt("PaletteCount");
  if (PaletteCount > 0) {
    const int32_t PaletteBytes = Reader.ReadInt("PaletteBytes");
    if (PaletteBytes < 0) Reader.Fail("the palette block has a negative length");
    const std::vector<unsigned char> Palette = Reader.ReadBlock(PaletteBytes, "the palette block");
    // A deep picture has no palette: its block is read and not applied. An empty block
    // leaves the palette as it was made.
    SDL_Palette* Target = BankSurface->format->palette;
    if (Target && !Palette.empty()) {
      const std::size_t Fits = std::min(Palette.size(), sizeof(SDL_Color) * Target->ncolors);
      std::memcpy(Target->colors, Palette.data(), Fits);
    }
  }

  const int32_t PixelBytes = Reader.ReadInt("PixelBytes");
  if (int64_t{PixelBytes} < RowLength * PictureHeight) {
    Reader.Fail("the pixel block of " + std::to_string(PixelBytes) + " bytes is smaller than " +
                std::to_string(PictureHeight) + " rows of " + std::to_string(RowLength) + " bytes");
  }
  const std::vector<unsigned char> Pixels = Reader.ReadBlock(PixelBytes, "the pixel block");
  auto* Target = static_cast<unsigned char*>(BankSurface->pixels);
  if (RowLength == 0) return;
  for (int32_t Row = 0; Row < PictureHeight; ++Row) {
    std::memcpy(Target + int64_t{Row} * BankSurface->pitch, Pixels.data() + Row * RowLength,
                static_cast<std::size_t>(RowLength));
  }
}
