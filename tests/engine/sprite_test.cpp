/*
 * Constructs sprites straight from small generated banks and checks their size, numbering,
 * rendering and animation without running an engine frame. Construction fixes the picture's size
 * from the text and columns; Render then copies one bank cell for each character, and Move chooses
 * the text of the current animation frame. Tests change Text between renders to see what a second
 * Render leaves standing. The engine still matters, because it hands out the serial numbers.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_bank.h"
#include "engine/sprite_engine.h"
#include "tests/support/engine/cell_colours.h"
#include "tests/support/engine/engine_test.h"
#include "tools/bank_writer/bank_writer.h"

namespace {

// With Columns 0 the whole text forms one row. Transparent, position and depth keep their defaults
// unless a test sets them afterwards.
TSpriteSetup CellSetup(const std::string& Text, int Columns, int CellWidth, int CellHeight,
                       const std::string& Bank = "cells.abk") {
  return TSpriteSetup{.FileName = "gamedata/" + Bank,
                      .Text = Text,
                      .Columns = Columns,
                      .CellWidth = CellWidth,
                      .CellHeight = CellHeight};
}

class SpriteTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // 81 cells give the indices 0 to 80, and 80 is the highest one looked up here, by the vertical
    // bar.
    WriteSolidCellsBank("cells.abk", 16, 16, CellColours(81));
  }
};

}  // namespace

// Only full rows count towards the height: 25 characters in 20 columns give 25 / 20 = 1 row, 16
// pixels high. With 10 characters there is no full row and the height falls back to 8. The width
// comes from the columns, not from the text's length, so both pictures are 20 * 16 = 320 wide.
TEST_F(SpriteTest, PictureSizeFollowsTextAndColumns) {
  WriteSolidCellsBank("big.abk", 64, 48, CellColours(2));
  struct Case {
    const char* Name;
    std::string Text;
    int Columns, CellWidth, CellHeight;
    const char* Bank;
    int Width, Height, ColumnsUsed;
  };
  for (const Case& C : {
           Case{"abc in one row", "abc", 0, 16, 16, "cells.abk", 48, 16, 3},
           Case{"30 spaces in 5 columns", std::string(30, ' '), 5, 64, 48, "big.abk", 320, 288, 5},
           Case{"no full row falls back to 8", std::string(10, 'x'), 20, 16, 16, "cells.abk", 320,
                8, 20},
           Case{"a last row that is not full", std::string(25, 'x'), 20, 16, 16, "cells.abk", 320,
                16, 20},
           Case{"one column stacks the text", "abc", 1, 16, 16, "cells.abk", 16, 48, 1},
       }) {
    TSprite Sprite(CellSetup(C.Text, C.Columns, C.CellWidth, C.CellHeight, C.Bank));
    EXPECT_EQ(Sprite.ColumnsUsed, C.ColumnsUsed) << C.Name;
    EXPECT_EQ(Sprite.Width, C.Width) << C.Name;
    EXPECT_EQ(Sprite.Height, C.Height) << C.Name;
    EXPECT_EQ(Sprite.Image->w, C.Width) << C.Name;
    EXPECT_EQ(Sprite.Image->h, C.Height) << C.Name;
    EXPECT_EQ(Sprite.Image->format->BitsPerPixel, 16) << C.Name;
  }
}

TEST_F(SpriteTest, BaseConstructionSetsFlagsAndTheColourKey) {
  TSpriteSetup S = CellSetup("a", 0, 16, 16);
  S.Transparent = true;
  S.X = 3.5;
  S.Y = -2;
  S.Z = 40;
  TSprite Sprite(S);
  EXPECT_TRUE(Sprite.Visible);
  EXPECT_FALSE(Sprite.Dead);
  EXPECT_FALSE(Sprite.Redraw);
  EXPECT_FALSE(Sprite.AlphaOn);
  EXPECT_EQ(Sprite.Alpha, 255);
  EXPECT_EQ(Sprite.X, 3.5);
  EXPECT_EQ(Sprite.Z, 40);
  EXPECT_TRUE(Sprite.Image->flags & SDL_SRCCOLORKEY);
  // Magenta in 5-6-5 bits: red 31 << 11 plus blue 31 makes 0xF81F.
  EXPECT_EQ(Sprite.Image->format->colorkey, 0xF81Fu);
  TSprite Opaque(CellSetup("a", 0, 16, 16));
  EXPECT_FALSE(Opaque.Image->flags & SDL_SRCCOLORKEY);
  EXPECT_EQ(Opaque.Image->format->colorkey, 0u);
  // A fresh picture is black until rendered.
  EXPECT_EQ(PixelRgb(Opaque.Image.get(), 0, 0), 0u);
}

TEST_F(SpriteTest, IdsAndSerialsCountFromTheEngine) {
  TSprite First(CellSetup("a", 0, 16, 16));
  EXPECT_EQ(First.ID, "0000");
  EXPECT_EQ(First.Serial, 0);
  // Neither failing constructor takes a number, since the next sprite to succeed is "0001". The
  // number must therefore be drawn after the checks that can throw.
  EXPECT_THROW(TSprite(CellSetup("a", 0, 16, 16, "missing.abk")), BankError);
  EXPECT_THROW(TSprite(CellSetup("", 0, 16, 16)), std::runtime_error);
  TSprite Second(CellSetup("a", 0, 16, 16));
  EXPECT_EQ(Second.ID, "0001") << "a failed construction used up a number";
  // Four digits are the least an ID has, not the most: 10000 is written out in full.
  Engine->NextSerial = 10000;
  TSprite Later(CellSetup("a", 0, 16, 16));
  EXPECT_EQ(Later.ID, "10000");
  EXPECT_EQ(Engine->NextSerial, 10001);
}

TEST_F(SpriteTest, RenderDrawsTheNamedCellsInRows) {
  const std::vector<uint32_t> Colours = CellColours(81);
  std::string Text = "abc";
  // One char takes one cell. A degree sign in UTF-8 would be two bytes and shift all the
  // characters after it by a cell.
  Text += '\xB0';
  Text += '|';
  Text += std::string(15, ' ');
  // The 21st character, at index 20, belongs to a second row that the picture, one row high, has
  // no room for.
  Text += '9';
  TSprite Sprite(CellSetup(Text, 20, 16, 16));
  ASSERT_EQ(Sprite.Height, 16) << "21 characters in rows of 20 make one full row";
  Sprite.Render();
  struct Case {
    int X, Y;
    uint32_t Colour;
    const char* What;
  };
  // Each cell is 16 wide, so character n starts at x 16 * n; 47, 15 is the last pixel of the "c"
  // at index 2. A space is cell 0 and the letters start at 11.
  for (const Case& C :
       {Case{0, 0, Colours[11], "a is cell 11"}, Case{16, 0, Colours[12], "b"},
        Case{47, 15, Colours[13], "c"}, Case{48, 0, Colours[78], "degree sign"},
        Case{64, 0, Colours[80], "vertical bar"}, Case{80, 0, Colours[0], "space"}}) {
    // Compares raw 16-bit pixels, so the bank colour has to be reduced to the same format first.
    EXPECT_EQ(PixelValue(Sprite.Image.get(), C.X, C.Y), ToRgb565(C.Colour)) << C.What;
  }
}

TEST_F(SpriteTest, TheTwentyFirstCharacterStartsTheSecondRow) {
  const std::vector<uint32_t> Colours = CellColours(81);
  std::string Text(40, ' ');
  // Index 20 in rows of 20 is column 0 of row 1, so its cell starts at pixel 0, 16. The letter z
  // is cell 11 + 25 = 36.
  Text[20] = 'z';
  TSprite Sprite(CellSetup(Text, 20, 16, 16));
  Sprite.Render();
  EXPECT_EQ(PixelValue(Sprite.Image.get(), 0, 16), ToRgb565(Colours[36]));
  EXPECT_EQ(PixelValue(Sprite.Image.get(), 0, 0), ToRgb565(Colours[0]));
}

TEST_F(SpriteTest, CharactersOutsideTheAlphabetOrThePictureDrawNothing) {
  TSprite Sprite(CellSetup("aa", 0, 16, 16));
  Sprite.Render();
  // x 20 lies in the second cell, which covers x 16 to 31.
  const uint32_t Before = PixelRgb(Sprite.Image.get(), 20, 5);
  // The picture keeps the size it got from "aa". Render does not clear it first, so where "#"
  // draws nothing the earlier "a" stays visible.
  Sprite.Text = "a#";
  Sprite.Render();
  EXPECT_EQ(PixelRgb(Sprite.Image.get(), 20, 5), Before) << "# is no cell";
  // The second character is still "a", so the pixel keeps its colour; the characters from the
  // third on fall outside the picture.
  Sprite.Text = "aaabbbccc";
  EXPECT_NO_FATAL_FAILURE(Sprite.Render());
  EXPECT_EQ(PixelRgb(Sprite.Image.get(), 20, 5), Before) << "a longer text is clipped away";
  // A cell number beyond the bank's width draws nothing either.
  WriteSolidCellsBank("two.abk", 16, 16, CellColours(2));
  // "0" is cell 1, the last one in this bank, while "z" asks for cell 36. The second place stays
  // black as in a fresh picture.
  TSprite Small(CellSetup("0z", 0, 16, 16, "two.abk"));
  Small.Render();
  EXPECT_EQ(PixelValue(Small.Image.get(), 5, 5), ToRgb565(CellColours(2)[1]));
  EXPECT_EQ(PixelRgb(Small.Image.get(), 20, 5), 0u);
}

TEST_F(SpriteTest, RenderBlendsABankWithAnAlphaMaskByItsAlpha) {
  // A 32-bit bank of 4 x 4 cells, the alpha in the top byte: cell 0 opaque blue, then one cell
  // of red for each alpha below, drawn over the blue.
  struct Row {
    const char* Name;
    uint8_t Alpha;
    uint32_t Low, High;  // the range the pixel's 0xRRGGBB falls in, both ends included
  };
  const Row Rows[] = {
      {"wholly see-through keeps the blue", 0x00, 0x0000FF, 0x0000FF},
      {"half see-through mixes the two", 0x80, 0x700070, 0x900090},
      {"a quarter of red", 0x40, 0x3000B0, 0x4800D0},
      {"opaque is red", 0xFF, 0xFF0000, 0xFF0000},
  };
  // One blue cell plus one for each row: 5 cells, 20 pixels wide.
  const int Cells = 1 + static_cast<int>(std::size(Rows));
  BankPicture Picture;
  Picture.Width = 4 * Cells;
  Picture.Height = 4;
  Picture.BitsPerPixel = 32;
  Picture.RMask = 0x00FF0000;
  Picture.GMask = 0x0000FF00;
  Picture.BMask = 0x000000FF;
  Picture.AMask = 0xFF000000;
  for (int Y = 0; Y < 4; ++Y) {
    for (int X = 0; X < Picture.Width; ++X) {
      const int Cell = X / 4;
      // Widening Alpha to uint32_t before the shift matters: as an int, 0x80 << 24 would not fit.
      // Cell 2, for example, holds 0x80FF0000, red at half alpha.
      PutLittleEndian(Picture.Pixels,
                      Cell == 0 ? 0xFF0000FFu : uint32_t{Rows[Cell - 1].Alpha} << 24 | 0xFF0000, 4);
    }
  }
  WriteBankFile("gamedata/alpha.abk", Picture);
  TSprite Sprite(
      CellSetup(std::string(static_cast<std::size_t>(Cells), ' '), 0, 4, 4, "alpha.abk"));
  ASSERT_TRUE(Sprite.BankSurface->flags & SDL_SRCALPHA) << "a bank with an alpha mask blends";
  // This first pass paints blue under all five places. The text set next picks cells 0 to 4 in
  // turn, so each red is blended over that blue rather than over black.
  Sprite.Render();
  Sprite.Text = " 0123";
  Sprite.Render();
  EXPECT_EQ(PixelRgb(Sprite.Image.get(), 1, 1), 0x0000FFu) << "opaque blue over blue";
  for (int k = 0; k < static_cast<int>(std::size(Rows)); ++k) {
    const Row& R = Rows[k];
    // Skips the blue cell and looks at the middle of the row's own: k 1 gives x 10, inside x 8 to
    // 11.
    const uint32_t Shown = PixelRgb(Sprite.Image.get(), 4 * (k + 1) + 2, 2);
    // The channels are compared one by one because a range on the whole number would let a wrong
    // one through: 0x71FF71 lies between 0x700070 and 0x900090 although its green is far off.
    for (const int Shift : {16, 8, 0}) {
      const uint32_t Channel = Shown >> Shift & 0xFF;
      EXPECT_GE(Channel, R.Low >> Shift & 0xFF) << R.Name << ": 0x" << std::hex << Shown;
      EXPECT_LE(Channel, R.High >> Shift & 0xFF) << R.Name << ": 0x" << std::hex << Shown;
    }
  }
}

TEST_F(SpriteTest, CellsAreCutToBothPictures) {
  // Where a cell reaches beyond the bank or the sprite's picture, only the part inside both is
  // drawn; the rest of the picture keeps what it held (white here).
  const std::vector<uint32_t> Colours = CellColours(2);
  WriteSolidCellsBank("low.abk", 16, 8, Colours);
  // 24 pixels wide: cell 1 has only its left half.
  std::vector<uint32_t> Narrow(24 * 16, Colours[0]);
  // Columns 16 to 23 get the second colour. A whole cell 1 would reach to column 31, so this bank
  // ends halfway through it.
  for (int Y = 0; Y < 16; ++Y) {
    for (int X = 16; X < 24; ++X) Narrow[static_cast<std::size_t>(Y * 24 + X)] = Colours[1];
  }
  WriteBankFile("gamedata/narrow.abk", Rgb565Picture(24, 16, Narrow));
  struct Row {
    const char* Name;
    TSpriteSetup Setup;
    // A pixel of cell 1 (the fixture banks' cell 1 has the same colour), and one cut away from
    // it, if the picture has one.
    int InsideX, InsideY, OutsideX, OutsideY;
  };
  // Cell 1 belongs at x 16 to 31. The low bank ends after row 7, so y 8 is the first row left
  // alone; the narrow one ends at x 23, so x 24 is. In the last row 10 characters in 20 columns
  // make a picture 8 high, with no pixel below to look at, hence -1.
  const Row Rows[] = {
      {"a bank lower than its cells", CellSetup(" 0", 0, 16, 16, "low.abk"), 21, 7, 21, 8},
      {"a bank that ends inside a cell", CellSetup(" 0", 0, 16, 16, "narrow.abk"), 23, 5, 24, 5},
      {"a picture lower than its cells", CellSetup(" 0" + std::string(8, ' '), 20, 16, 16), 21, 7,
       -1, -1},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    TSprite Sprite(R.Setup);
    // A fresh picture is black; white makes untouched pixels easy to tell from drawn ones.
    SDL_FillRect(Sprite.Image.get(), nullptr, SDL_MapRGB(Sprite.Image->format, 255, 255, 255));
    Sprite.Render();
    EXPECT_EQ(PixelValue(Sprite.Image.get(), R.InsideX, R.InsideY), ToRgb565(Colours[1]));
    if (R.OutsideX >= 0) {
      EXPECT_EQ(PixelRgb(Sprite.Image.get(), R.OutsideX, R.OutsideY), 0xFFFFFFu);
    }
  }
}

// Killing twice is harmless, and a dead sprite is not hidden. Taking it out of the list is left to
// the engine's next Update.
TEST_F(SpriteTest, KillMarksTheSpriteDeadAndNothingElse) {
  TSprite Sprite(CellSetup("a", 0, 16, 16));
  Sprite.Kill();
  EXPECT_TRUE(Sprite.Dead);
  Sprite.Kill();
  EXPECT_TRUE(Sprite.Dead);
  EXPECT_TRUE(Sprite.Visible);
}

namespace {

struct AnimCase {
  const char* Name;
  // FrameDelay is the number of steps a frame stands, and LastFrame is the index of the last
  // frame, not a count: 3 means four frames.
  int8_t FrameDelay, LastFrame;
  bool Loop;
  int8_t LoopFrame;
  bool Chain;
  int8_t NextAnim;
  int Steps;
  // The frame index whose text each step shows, as "animation:frame".
  std::vector<std::string> Expected;
  // Where the sprite's class put the frame before the first step: beyond the last one, the
  // step goes on from there at once, whatever FrameTick has counted.
  int8_t StartFrame = 0;
};

std::vector<std::string> Repeat(const std::string& Text, int Times) {
  return std::vector<std::string>(static_cast<std::size_t>(Times), Text);
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> Parts) {
  std::vector<std::string> All;
  for (const auto& Part : Parts) All.insert(All.end(), Part.begin(), Part.end());
  return All;
}

}  // namespace

// Move shows the current frame's text first and then decides whether to go on. With FrameDelay 5
// and LastFrame 3, steps 1 to 20 show frames 0 to 3 for five steps each, and step 21 is back at 0.
// A start beyond the last frame shows for one step, but that step is counted as well, so the frame
// after it stands for 4 steps instead of 5. FrameDelay 0 is reached only when the 8-bit count
// wraps, after 256 steps.
TEST_F(SpriteTest, AnimationStepShowsTheFrameCurrentWhenTheStepBegan) {
  const std::vector<AnimCase> Cases = {
      {"loop to 0", 5, 3, true, 0, false, 0, 21,
       Concat({Repeat("0:0", 5), Repeat("0:1", 5), Repeat("0:2", 5), Repeat("0:3", 5), {"0:0"}})},
      {"loop to frame 2",
       1,
       3,
       true,
       2,
       false,
       0,
       8,
       {"0:0", "0:1", "0:2", "0:3", "0:2", "0:3", "0:2", "0:3"}},
      {"neither loop nor chain starts again",
       1,
       2,
       false,
       0,
       false,
       0,
       7,
       {"0:0", "0:1", "0:2", "0:0", "0:1", "0:2", "0:0"}},
      {"without chain NextAnim plays no part",
       1,
       2,
       false,
       0,
       false,
       2,
       5,
       {"0:0", "0:1", "0:2", "0:0", "0:1"}},
      {"chain to animation 2",
       2,
       1,
       false,
       0,
       true,
       2,
       7,
       {"0:0", "0:0", "0:1", "0:1", "2:0", "2:0", "2:1"}},
      {"loop wins over chain", 1, 1, true, 0, true, 2, 5, {"0:0", "0:1", "0:0", "0:1", "0:0"}},
      {"FrameDelay 0 stands 256 steps", 0, 1, true, 0, false, 0, 257,
       Concat({Repeat("0:0", 256), {"0:1"}})},
      {"set beyond the last frame, loops at once", 5, 1, true, 0, false, 0, 7,
       Concat({{"0:3"}, Repeat("0:0", 4), Repeat("0:1", 2)}), 3},
      {"set beyond the last frame, chains at once", 5, 1, false, 0, true, 2, 7,
       Concat({{"0:3"}, Repeat("2:0", 4), Repeat("2:1", 2)}), 3},
      {"set beyond the last frame, starts again at once", 3, 1, false, 0, false, 0, 5,
       Concat({{"0:2"}, Repeat("0:0", 2), Repeat("0:1", 2)}), 2},
  };
  for (const AnimCase& C : Cases) {
    TSprite Sprite(CellSetup("a", 0, 16, 16));
    for (int a = 0; a < 6; ++a) {
      // Each text names its own animation and frame, so the recorded texts show exactly where the
      // sprite stood.
      for (int f = 0; f < 4; ++f)
        Sprite.Anims[a].Frames[f] = std::to_string(a) + ":" + std::to_string(f);
      Sprite.Anims[a].LastFrame = C.LastFrame;
      // Animation 2, where the chaining rows lead, loops whatever the row says, so a sprite that
      // reaches its end stays there and does not chain again.
      Sprite.Anims[a].Loop = a == 2 ? true : C.Loop;
      Sprite.Anims[a].LoopFrame = C.LoopFrame;
      Sprite.Anims[a].Chain = C.Chain;
      Sprite.Anims[a].NextAnim = C.NextAnim;
    }
    Sprite.FrameDelay = C.FrameDelay;
    // Sets Frame alone, as a sprite's class would, and leaves the step count as it was.
    Sprite.Frame = C.StartFrame;
    std::vector<std::string> Shown;
    for (int Step = 0; Step < C.Steps; ++Step) {
      // The base Move only has to choose Text, so no Render is needed to compare the frames.
      Sprite.Move();
      Shown.push_back(Sprite.Text);
    }
    EXPECT_EQ(Shown, C.Expected) << C.Name;
  }
}
