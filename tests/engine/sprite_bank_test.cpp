/*
 * Writes sprite bank files with the bank writer, loads them through TSprite and compares the
 * resulting BankSurface with the picture that went in. The first tests cover rows, pitch, byte
 * order and palettes, the later ones odd layouts that must still load and broken files that must
 * throw BankError. In the files built here, 36 bytes of header are followed by PaletteCount, then
 * by PaletteBytes and the palette if that count is positive, then by PixelBytes and the rows. The
 * offsets and lengths in the tests rest on this layout.
 */
#include "engine/sprite_bank.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/platform/error_of.h"
#include "tests/support/platform/files_in_the_way.h"
#include "tools/bank_writer/bank_writer.h"

namespace {

class SpriteBankTest : public EngineTest {
 protected:
  // Loads gamedata/<Name> into a sprite of one cell the size of the picture.
  std::unique_ptr<TSprite> Load(const std::string& Name, int CellWidth = 1, int CellHeight = 1) {
    return std::make_unique<TSprite>(TSpriteSetup{.FileName = "gamedata/" + Name,
                                                  .Text = " ",
                                                  .CellWidth = CellWidth,
                                                  .CellHeight = CellHeight});
  }
};

std::vector<uint8_t> Sequence(std::size_t Length, uint8_t Start = 0) {
  std::vector<uint8_t> Bytes(Length);
  // Steps of 7 wrap at 256 but repeat no value within 256 bytes, so a row read from a slightly
  // wrong offset does not match. Sequence(4, 3) gives 3, 10, 17, 24.
  for (std::size_t i = 0; i < Length; ++i) Bytes[i] = static_cast<uint8_t>(Start + i * 7);
  return Bytes;
}

// The pitch counts bytes, so the pixels are taken as bytes before the row is added.
const uint8_t* Row(SDL_Surface* Surface, int Y) {
  return static_cast<const uint8_t*>(Surface->pixels) + Y * Surface->pitch;
}

}  // namespace

TEST_F(SpriteBankTest, SixteenBitPictureLandsRowByRow) {
  BankPicture Picture;
  Picture.Width = 32;
  Picture.Height = 34;
  Picture.Pixels = Sequence(2176);
  // 36 bytes of header, 4 of PaletteCount, 4 of PixelBytes and 32 * 34 * 2 = 2176 of pixels make
  // 2220.
  EXPECT_EQ(EncodeBank(Picture).size(), 2220u);
  WriteBankFile("gamedata/hero.abk", Picture);
  auto Sprite = Load("hero.abk");
  SDL_Surface* Surface = Sprite->BankSurface.get();
  EXPECT_EQ(Surface->w, 32);
  EXPECT_EQ(Surface->h, 34);
  EXPECT_EQ(Surface->format->BitsPerPixel, 16);
  EXPECT_EQ(Surface->format->Rmask, 0xF800u);
  EXPECT_EQ(Surface->format->Gmask, 0x07E0u);
  EXPECT_EQ(Surface->format->Bmask, 0x001Fu);
  // Row 33 is the last one. It starts at 33 * 64 = 2112, which is 2176 - 64, so an error in the
  // row step would have added up by then.
  EXPECT_EQ(0, std::memcmp(Row(Surface, 33), Picture.Pixels.data() + 2176 - 64, 64));
  EXPECT_EQ(Sprite->BankHeader[2], 32);
  EXPECT_EQ(Sprite->BankHeader[3], 34);
  EXPECT_EQ(Sprite->BankHeader[4], 16);
}

// SDL rounds a row up to a multiple of 4 bytes, while the file packs its rows without padding. 33
// pixels of 16 bits take 66 bytes in the file and 68 in the surface, so copying the block in one
// piece would shift each row after the first by 2 more bytes. The 32-bit case has no padding, 3 *
// 4 = 12.
TEST_F(SpriteBankTest, RowsLandInTheSurfacesLongerPitch) {
  struct Case {
    const char* Name;
    int Width, Bits, Pitch;
  };
  for (const Case& C : {Case{"16-bit, 33 wide", 33, 16, 68}, Case{"24-bit, 5 wide", 5, 24, 16},
                        Case{"8-bit, 3 wide", 3, 8, 4}, Case{"32-bit, 3 wide", 3, 32, 12}}) {
    SCOPED_TRACE(C.Name);
    BankPicture Picture;
    Picture.Width = C.Width;
    Picture.Height = 4;
    Picture.BitsPerPixel = C.Bits;
    Picture.RMask = Picture.GMask = Picture.BMask = 0;
    // Adding 7 rounds the bits up to whole bytes, and 24 bits give 31 / 8 = 3.
    const std::size_t RowLength = static_cast<std::size_t>(C.Width * ((C.Bits + 7) / 8));
    Picture.Pixels = Sequence(RowLength * 4, 3);
    WriteBankFile("gamedata/pitch.abk", Picture);
    auto Sprite = Load("pitch.abk");
    SDL_Surface* Surface = Sprite->BankSurface.get();
    EXPECT_EQ(Surface->pitch, C.Pitch);
    for (int Y = 0; Y < 4; ++Y) {
      // Only RowLength bytes are compared, as the padding at the end of a surface row is not part
      // of the picture.
      EXPECT_EQ(0, std::memcmp(Row(Surface, Y), Picture.Pixels.data() + Y * RowLength, RowLength))
          << "row " << Y;
    }
  }
}

TEST_F(SpriteBankTest, TwentyFourBitPixelsAreLeastSignificantByteFirst) {
  BankPicture Picture;
  Picture.Width = 2;
  Picture.Height = 1;
  Picture.BitsPerPixel = 24;
  Picture.RMask = 0xFF0000;
  Picture.GMask = 0x00FF00;
  Picture.BMask = 0x0000FF;
  // The first pixel settles the order: 0x33 comes first and must end as the low byte, blue. The
  // second reads the same in both directions and checks that the next pixel starts 3 bytes on.
  Picture.Pixels = {0x33, 0x22, 0x11, 0xFF, 0x00, 0xFF};
  WriteBankFile("gamedata/deep.abk", Picture);
  auto Sprite = Load("deep.abk");
  EXPECT_EQ(PixelRgb(Sprite->BankSurface.get(), 0, 0), 0x112233u);
  EXPECT_EQ(PixelRgb(Sprite->BankSurface.get(), 1, 0), 0xFF00FFu);
}

TEST_F(SpriteBankTest, EightBitPaletteIsApplied) {
  BankPicture Picture;
  Picture.Width = 4;
  Picture.Height = 1;
  Picture.BitsPerPixel = 8;
  Picture.RMask = Picture.GMask = Picture.BMask = 0;
  Picture.PaletteCount = 256;
  Picture.Palette.assign(1024, 0);
  // A palette entry takes four bytes, with red, green and blue in the first three. Entry 5 becomes
  // 0xFF00FF and entry 7, with green 128, becomes 0x008000.
  Picture.Palette[5 * 4 + 0] = 255;
  Picture.Palette[5 * 4 + 2] = 255;
  Picture.Palette[7 * 4 + 1] = 128;
  Picture.Pixels = {5, 7, 0, 5};
  WriteBankFile("gamedata/palette.abk", Picture);
  auto Sprite = Load("palette.abk");
  SDL_Surface* Surface = Sprite->BankSurface.get();
  ASSERT_NE(Surface->format->palette, nullptr);
  EXPECT_EQ(Surface->format->palette->ncolors, 256);
  EXPECT_EQ(PixelRgb(Surface, 0, 0), 0xFF00FFu);
  EXPECT_EQ(PixelRgb(Surface, 1, 0), 0x008000u);
  EXPECT_EQ(PixelRgb(Surface, 3, 0), 0xFF00FFu);
}

TEST_F(SpriteBankTest, EmptyPaletteBlockLeavesThePaletteBlack) {
  BankPicture Picture;
  Picture.Width = 2;
  Picture.Height = 1;
  Picture.BitsPerPixel = 8;
  Picture.RMask = Picture.GMask = Picture.BMask = 0;
  // A positive count announces a palette block, yet Palette stays empty, so the block has no
  // entries to apply.
  Picture.PaletteCount = 1;
  Picture.Pixels = {0, 200};
  WriteBankFile("gamedata/empty_palette.abk", Picture);
  auto Sprite = Load("empty_palette.abk");
  EXPECT_EQ(PixelRgb(Sprite->BankSurface.get(), 0, 0), 0x000000u);
  EXPECT_EQ(PixelRgb(Sprite->BankSurface.get(), 1, 0), 0x000000u);
}

TEST_F(SpriteBankTest, OddButValidLayoutsLoadTheSamePicture) {
  BankPicture Plain;
  Plain.Width = 3;
  Plain.Height = 2;
  Plain.Pixels = Sequence(12, 1);

  struct Case {
    const char* Name;
    BankPicture Picture;
  };
  std::vector<Case> Cases;
  Cases.push_back({"plain", Plain});
  Case Longer{"pixel block longer than the rows", Plain};
  // The picture needs 2 rows of 6 bytes. The 28 bytes of 0xEE after them must be left out of the
  // surface.
  Longer.Picture.Pixels.resize(40, 0xEE);
  Cases.push_back(Longer);
  Case Reserved{"reserved fields set", Plain};
  Reserved.Picture.Reserved0 = -1;
  Reserved.Picture.Reserved1 = 123456;
  Cases.push_back(Reserved);
  Case Negative{"negative palette count: offset 40 is PixelBytes", Plain};
  // A count below zero must be taken as no palette block at all. Reading a palette length at
  // offset 40 would swallow PixelBytes.
  Negative.Picture.PaletteCount = -3;
  Cases.push_back(Negative);
  Case DeepPalette{"palette block on a 16-bit picture", Plain};
  // The 8 palette bytes have to be skipped to reach the pixels, though a 16-bit surface has no
  // palette to put them in.
  DeepPalette.Picture.PaletteCount = 2;
  DeepPalette.Picture.Palette.assign(8, 0x55);
  Cases.push_back(DeepPalette);

  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    WriteBankFile("gamedata/odd.abk", C.Picture);
    auto Sprite = Load("odd.abk");
    SDL_Surface* Surface = Sprite->BankSurface.get();
    ASSERT_EQ(Surface->w, 3);
    ASSERT_EQ(Surface->h, 2);
    EXPECT_EQ(Surface->format->palette, nullptr);
    for (int Y = 0; Y < 2; ++Y) {
      // The comparison is with Plain in each case, since the variations must not change the
      // picture.
      EXPECT_EQ(0, std::memcmp(Row(Surface, Y), Plain.Pixels.data() + Y * 6, 6)) << "row " << Y;
    }
  }
}

TEST_F(SpriteBankTest, PaletteBlockLongerThanThePaletteAppliesWhatFits) {
  BankPicture Picture;
  Picture.Width = 1;
  Picture.Height = 1;
  Picture.BitsPerPixel = 8;
  Picture.RMask = Picture.GMask = Picture.BMask = 0;
  // 300 entries fill 1200 bytes, but an 8-bit surface has room for 256. The one pixel uses index
  // 255, the last entry that fits, so dropping the whole block would show as a wrong colour.
  Picture.PaletteCount = 300;
  Picture.Palette.assign(1200, 0x40);
  Picture.Pixels = {255};
  WriteBankFile("gamedata/long_palette.abk", Picture);
  auto Sprite = Load("long_palette.abk");
  EXPECT_EQ(PixelRgb(Sprite->BankSurface.get(), 0, 0), 0x404040u);
}

TEST_F(SpriteBankTest, FileCutAnywhereFailsAndNamesTheFile) {
  BankPicture Picture;
  Picture.Width = 2;
  Picture.Height = 2;
  Picture.BitsPerPixel = 8;
  Picture.RMask = Picture.GMask = Picture.BMask = 0;
  Picture.PaletteCount = 256;
  // The block is 16 bytes long although the count says 256: its length comes from PaletteBytes.
  // The file is therefore 36 + 4 + 4 + 16 + 4 + 4 = 68 bytes, and a cut at 67 loses just the last
  // pixel.
  Picture.Palette.assign(16, 9);
  Picture.Pixels = {1, 2, 3, 4};
  const std::vector<uint8_t> Whole = EncodeBank(Picture);
  // Header fields, PaletteCount, PaletteBytes, inside the palette, PixelBytes, inside the rows.
  for (std::size_t Length : {0u, 3u, 8u, 35u, 36u, 39u, 40u, 43u, 44u, 59u, 60u, 63u, 64u, 67u}) {
    WriteBytes("gamedata/cut.abk", std::vector<uint8_t>(Whole.begin(), Whole.begin() + Length));
    const int32_t Before = Engine->NextSerial;
    const std::string Error = ErrorOf<BankError>([&] { Load("cut.abk"); });
    EXPECT_FALSE(Error.empty()) << "a file cut after " << Length << " bytes loaded";
    EXPECT_NE(Error.find("gamedata/cut.abk"), std::string::npos) << Error;
    // A load that fails must not use up a serial number.
    EXPECT_EQ(Engine->NextSerial, Before) << "cut after " << Length;
  }
  WriteBytes("gamedata/cut.abk", Whole);
  // The uncut file loads, which shows that the failures above came from the cuts and not from the
  // picture.
  EXPECT_NO_THROW(Load("cut.abk"));
}

TEST_F(SpriteBankTest, RefusedBanksFailWithTheirReason) {
  BankPicture Short;
  Short.Width = 4;
  Short.Height = 2;
  // The rows need 4 * 2 * 2 = 16 bytes, one more than are given.
  Short.Pixels = Sequence(15);
  BankPicture NegativePalette;
  NegativePalette.Width = 1;
  NegativePalette.Height = 1;
  NegativePalette.BitsPerPixel = 8;
  // The positive count is what makes offset 40 hold PaletteBytes; without it the patch below would
  // hit PixelBytes.
  NegativePalette.PaletteCount = 1;
  NegativePalette.Pixels = {0};
  std::vector<uint8_t> NegativeBytes = EncodeBank(NegativePalette);
  // PaletteBytes at offset 40, written as -4.
  NegativeBytes[40] = 0xFC;
  NegativeBytes[41] = NegativeBytes[42] = NegativeBytes[43] = 0xFF;
  BankPicture Packed;
  Packed.Width = 8;
  Packed.Height = 1;
  Packed.BitsPerPixel = 4;
  Packed.RMask = Packed.GMask = Packed.BMask = 0;
  Packed.Pixels = Sequence(8);
  BankPicture Huge;
  // A row would take 40000 * 2 = 80000 bytes, more than SDL's 16-bit pitch can hold. The picture
  // has no pixel bytes either, but it must be refused for its width.
  Huge.Width = 40000;
  Huge.Height = 1;
  Huge.Pixels = {};
  // A picture of a gigabyte from a file of a few bytes.
  BankPicture Vast;
  Vast.Width = 16000;
  Vast.Height = 32767;
  BankPicture NoBytes;
  NoBytes.Width = 2;
  NoBytes.Height = 2;
  BankPicture Deepest;
  Deepest.Width = 1;
  Deepest.Height = 1;
  // The largest 32-bit signed value: adding 7 to it to round up to bytes would overflow.
  Deepest.BitsPerPixel = 2147483647;
  Deepest.Pixels = {0};

  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Reason;
  };
  for (const Case& C : {Case{"pixel block one byte short", EncodeBank(Short), "smaller than"},
                        Case{"PixelBytes 0 with rows", EncodeBank(NoBytes), "smaller than"},
                        Case{"negative palette length", NegativeBytes, "negative"},
                        Case{"4 bits per pixel", EncodeBank(Packed), "cannot be made"},
                        Case{"wider than SDL can hold", EncodeBank(Huge), "cannot be made"},
                        Case{"vast picture, tiny file", EncodeBank(Vast), "ends inside the pixel"},
                        Case{"largest bits per pixel", EncodeBank(Deepest), "cannot be made"}}) {
    WriteBytes("gamedata/refused.abk", C.Bytes);
    const std::string Error = ErrorOf<BankError>([&] { Load("refused.abk"); });
    EXPECT_FALSE(Error.empty()) << C.Name << ": loaded";
    // The reason is looked for as a part of the message, so each case must fail on its own ground
    // and not merely fail.
    EXPECT_NE(Error.find(C.Reason), std::string::npos) << C.Name << ": " << Error;
  }
}

TEST_F(SpriteBankTest, WhatIsNoRegularFileIsRefusedAtOnceAndAFailedReadIsToldAsOne) {
  for (const TFileInTheWay& Case : FilesInTheWay) {
    // Clears what the previous case left, be it a file or a directory, before the next one takes
    // the name.
    std::filesystem::remove_all("gamedata/in_the_way.abk");
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, "gamedata/in_the_way.abk");
    const int32_t Before = Engine->NextSerial;
    // The message is compared whole here, with the path in front of the reason.
    EXPECT_EQ(ErrorOf<BankError>([&] { Load("in_the_way.abk"); }),
              std::string("gamedata/in_the_way.abk: ") + Case.Reason)
        << Case.Name;
    EXPECT_EQ(Engine->NextSerial, Before) << Case.Name;
    if (Fifo) {
      EXPECT_FALSE(Fifo->ReaderWaited()) << Case.Name;
    }
  }
}

TEST_F(SpriteBankTest, MissingFileNamesTheFile) {
  const std::string Error = ErrorOf<BankError>([&] { Load("nowhere.abk"); });
  // An empty string means that no BankError was thrown, so there would be no message left to
  // search.
  ASSERT_FALSE(Error.empty()) << "a missing bank loaded";
  EXPECT_NE(Error.find("gamedata/nowhere.abk"), std::string::npos);
}
