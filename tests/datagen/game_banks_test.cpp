/*
 * Loads the picture banks through TSprite and checks their size, their 16-bit layout and where
 * they hold magenta, the colour drawn as see-through. The table Banks drives most of the tests: a
 * row becomes a sprite whose text names the bank's cells in order, and the pixels are read back
 * from its bank surface or its drawn image. Further tests ask more of single cells, of the font's
 * glyphs and of the window icon.
 */
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/charset.h"
#include "engine/sprite.h"
#include "tests/support/engine/engine_test.h"

// The banks that the build writes into the program's folder, loaded as the
// game loads them.

namespace {

const std::filesystem::path ProgramDir = SNORL_PROGRAM_DIR;
// Red 31, green 0 and blue 31 in the 5-6-5 layout: 31 << 11 | 31 = 0xF81F.
constexpr uint32_t Magenta565 = 0xF81F;

enum class Look { Opaque, SeeThrough };

// One bank file, its cells in a single row: char16x16.abk with 81 cells of 16 by 16 must be 81 *
// 16 = 1296 pixels wide and 16 high.
struct BankRow {
  const char* Bank;
  int CellWidth;
  int CellHeight;
  int Cells;
  Look Drawn;
};

// Cell sizes and counts as the sprite classes use them; Opaque: no pixel is
// magenta, SeeThrough: the game draws it with magenta see-through.
constexpr BankRow Banks[] = {
    {"background_game.abk", 640, 480, 1, Look::Opaque},
    {"Quillmoor.abk", 300, 110, 1, Look::Opaque},
    {"Thunder.abk", 64, 48, 10, Look::SeeThrough},
    {"char16x16.abk", 16, 16, 81, Look::Opaque},
    {"Snorl_wumple.abk", 32, 34, 8, Look::SeeThrough},
    {"omino_bianco.abk", 32, 32, 8, Look::SeeThrough},
    {"carrello.abk", 32, 32, 8, Look::SeeThrough},
    {"omino_nero.abk", 32, 32, 8, Look::SeeThrough},
    {"ascensore.abk", 64, 64, 1, Look::SeeThrough},
    {"porta_ascensore.abk", 64, 64, 3, Look::SeeThrough},
    {"porta0.abk", 32, 48, 2, Look::Opaque},
    {"porta1.abk", 32, 48, 2, Look::Opaque},
    {"porta2.abk", 32, 48, 2, Look::Opaque},
    {"background.abk", 16, 16, 15, Look::Opaque},
    {"foreground.abk", 16, 16, 15, Look::SeeThrough},
};

// Every cell of the bank side by side, as a sprite of the game draws them.
std::unique_ptr<TSprite> AllCells(const BankRow& Row, bool Transparent) {
  TSpriteSetup Setup;
  Setup.FileName = (ProgramDir / "gamedata" / Row.Bank).string();
  // A character stands for the cell at its own place in Charset, so the first eight characters
  // draw the eight cells of a walker, each once and in order.
  Setup.Text = std::string(Charset.substr(0, Row.Cells));
  Setup.CellWidth = Row.CellWidth;
  Setup.CellHeight = Row.CellHeight;
  Setup.Transparent = Transparent;
  auto Sprite = std::make_unique<TSprite>(Setup);
  // The see-through test reads Image, so the sprite is drawn before it is handed out.
  Sprite->Render();
  return Sprite;
}

// How many pixels of a cell of the bank are magenta.
int MagentaPixels(SDL_Surface* Bank, const BankRow& Row, int Cell) {
  int Count = 0;
  for (int Y = 0; Y < Row.CellHeight; ++Y) {
    for (int X = 0; X < Row.CellWidth; ++X) {
      // The comparison adds 1 or 0. X counts within the cell, so cell 2 of a bank with 32-pixel
      // cells starts at pixel 64.
      Count += PixelValue(Bank, Cell * Row.CellWidth + X, Y) == Magenta565;
    }
  }
  return Count;
}

using GameBanks = EngineTest;

TEST_F(GameBanks, LoadWithTheSizeAndCellCountTheirSpritesUse) {
  for (const BankRow& Row : Banks) {
    SCOPED_TRACE(Row.Bank);
    std::unique_ptr<TSprite> Sprite;
    // An assertion, not an expectation: after a throw Sprite would still be null, and the next
    // line reads through it.
    ASSERT_NO_THROW(Sprite = AllCells(Row, Row.Drawn == Look::SeeThrough));
    SDL_Surface* Bank = Sprite->BankSurface.get();
    EXPECT_EQ(Bank->w, Row.CellWidth * Row.Cells);
    EXPECT_EQ(Bank->h, Row.CellHeight);
    // The tests compare raw pixel values with Magenta565, which holds only for 16 bits in this
    // 5-6-5 layout without alpha.
    EXPECT_EQ(Bank->format->BitsPerPixel, 16);
    EXPECT_EQ(Bank->format->Rmask, 0xF800u);
    EXPECT_EQ(Bank->format->Gmask, 0x07E0u);
    EXPECT_EQ(Bank->format->Bmask, 0x001Fu);
    EXPECT_EQ(Bank->format->Amask, 0u);
  }
}

TEST_F(GameBanks, SeeThroughPixelsStayExactMagentaInTheSpritePicture) {
  for (const BankRow& Row : Banks) {
    if (Row.Drawn != Look::SeeThrough) continue;
    SCOPED_TRACE(Row.Bank);
    const std::unique_ptr<TSprite> Sprite = AllCells(Row, true);
    SDL_Surface* Bank = Sprite->BankSurface.get();
    SDL_Surface* Image = Sprite->Image.get();
    ASSERT_EQ(Image->format->colorkey, Magenta565);
    int Mismatches = 0;
    for (int Y = 0; Y < Bank->h; ++Y) {
      for (int X = 0; X < Bank->w; ++X) {
        const bool SeeThrough = PixelValue(Bank, X, Y) == Magenta565;
        // Counts differences both ways: a see-through pixel that lost the key colour would show as
        // a spot, and a visible one that took it would leave a hole.
        Mismatches += SeeThrough != (PixelValue(Image, X, Y) == Image->format->colorkey);
      }
    }
    EXPECT_EQ(Mismatches, 0);
  }
}

TEST_F(GameBanks, OpaqueBanksHoldNoMagenta) {
  for (const BankRow& Row : Banks) {
    if (Row.Drawn != Look::Opaque) continue;
    const std::unique_ptr<TSprite> Sprite = AllCells(Row, false);
    for (int Cell = 0; Cell < Row.Cells; ++Cell) {
      EXPECT_EQ(MagentaPixels(Sprite->BankSurface.get(), Row, Cell), 0)
          << Row.Bank << " cell " << Cell;
    }
  }
}

TEST_F(GameBanks, SeeThroughCellsAreAsTheirSpritesNeed) {
  struct CellRow {
    const char* Bank;
    int Cell;
    enum { Some, All, None } SeeThrough;
  };
  std::vector<CellRow> Rows = {
      {"Thunder.abk", 0, CellRow::All},          {"foreground.abk", 0, CellRow::All},
      {"porta_ascensore.abk", 0, CellRow::None}, {"porta_ascensore.abk", 1, CellRow::Some},
      {"porta_ascensore.abk", 2, CellRow::Some}, {"ascensore.abk", 0, CellRow::Some},
      {"foreground.abk", 2, CellRow::None},  // the floor lines hide what passes behind them
  };
  // Each step of a walker stands in see-through surroundings.
  for (const char* Walker :
       {"Snorl_wumple.abk", "omino_bianco.abk", "carrello.abk", "omino_nero.abk"}) {
    for (int Cell = 0; Cell < 8; ++Cell) Rows.push_back({Walker, Cell, CellRow::Some});
  }
  // Cell 0 has its own row above as wholly see-through, so the loop starts at 1.
  for (int Cell = 1; Cell <= 8; ++Cell) Rows.push_back({"Thunder.abk", Cell, CellRow::Some});
  for (const CellRow& Row : Rows) {
    const BankRow* Bank = nullptr;
    for (const BankRow& Candidate : Banks) {
      // Made a string because two const char* would be compared by address, not by their text.
      if (std::string(Candidate.Bank) == Row.Bank) Bank = &Candidate;
    }
    // A row naming a bank that is not in Banks stops the test here, before the null pointer is
    // used.
    ASSERT_NE(Bank, nullptr) << Row.Bank;
    const std::unique_ptr<TSprite> Sprite = AllCells(*Bank, true);
    const int Magenta = MagentaPixels(Sprite->BankSurface.get(), *Bank, Row.Cell);
    const int Pixels = Bank->CellWidth * Bank->CellHeight;
    // Indexed by the enum in CellRow, so the words must keep its order: Some, All, None.
    const char* Expected[] = {"some", "all", "none"};
    // A walker's cell has 32 * 34 = 1088 pixels, so Some accepts 1 to 1087 magenta ones; none at
    // all, or the full 1088, fails.
    const bool Holds = Row.SeeThrough == CellRow::All    ? Magenta == Pixels
                       : Row.SeeThrough == CellRow::None ? Magenta == 0
                                                         : Magenta > 0 && Magenta < Pixels;
    EXPECT_TRUE(Holds) << Row.Bank << " cell " << Row.Cell << ": " << Magenta << " of " << Pixels
                       << " pixels see-through, expected " << Expected[Row.SeeThrough];
  }
}

TEST_F(GameBanks, FontGlyphsArePairwiseDifferent) {
  // Taken by its index, so the name check below stops the test if the rows of Banks are reordered.
  const BankRow Font = Banks[3];
  ASSERT_STREQ(Font.Bank, "char16x16.abk");
  const std::unique_ptr<TSprite> Sprite = AllCells(Font, false);
  std::vector<std::vector<uint32_t>> Glyphs;
  for (int Cell = 0; Cell < Font.Cells; ++Cell) {
    std::vector<uint32_t> Glyph;
    for (int Y = 0; Y < 16; ++Y) {
      for (int X = 0; X < 16; ++X)
        Glyph.push_back(PixelValue(Sprite->BankSurface.get(), Cell * 16 + X, Y));
    }
    // Looks only at earlier glyphs, so that each pair is compared once: 81 glyphs make 81 * 80 / 2
    // = 3240 pairs.
    for (int Other = 0; Other < Cell; ++Other) {
      EXPECT_NE(Glyphs[Other], Glyph) << "glyphs " << Other << " ('" << Charset[Other] << "') and "
                                      << Cell << " ('" << Charset[Cell] << "') are the same";
    }
    // Added after the comparisons, so that a glyph never meets itself and its index in Glyphs
    // equals its cell number.
    Glyphs.push_back(Glyph);
  }
}

TEST_F(GameBanks, WindowIconLoadsAsA32By32Bitmap) {
  SDL_Surface* Icon = SDL_LoadBMP((ProgramDir / "icon.bmp").string().c_str());
  ASSERT_NE(Icon, nullptr) << SDL_GetError();
  EXPECT_EQ(Icon->w, 32);
  EXPECT_EQ(Icon->h, 32);
  SDL_FreeSurface(Icon);
}

}  // namespace
