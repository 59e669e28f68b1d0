/*
 * Builds pictures in memory and copies pixels between them. The drawing functions change a target
 * in place, skip see-through pixels and clip at the target's edges, while Mirrored and CellRow
 * return new pictures and copy see-through pixels like any others.
 */
#include "tools/datagen/picture.h"

#include <stdexcept>

Picture::Picture(int PictureWidth, int PictureHeight, uint32_t Fill)
    : Width(PictureWidth),
      Height(PictureHeight),
      Pixels(static_cast<std::size_t>(PictureWidth * PictureHeight), Fill) {}

void DrawOver(Picture& Target, const Picture& Source, int X, int Y) {
  for (int Row = 0; Row < Source.Height; ++Row) {
    for (int Column = 0; Column < Source.Width; ++Column) {
      const uint32_t Colour = Source.At(Column, Row);
      // At does not check its range: X = -1 would land at the end of the row above, so Contains
      // must be asked first.
      if (Colour != SeeThrough && Target.Contains(X + Column, Y + Row)) {
        Target.At(X + Column, Y + Row) = Colour;
      }
    }
  }
}

Picture Mirrored(const Picture& Source) {
  Picture Result(Source.Width, Source.Height);
  for (int Row = 0; Row < Source.Height; ++Row) {
    for (int Column = 0; Column < Source.Width; ++Column) {
      Result.At(Source.Width - 1 - Column, Row) = Source.At(Column, Row);
    }
  }
  return Result;
}

Picture CellRow(const std::vector<Picture>& Cells) {
  if (Cells.empty()) throw std::invalid_argument("CellRow: no cells");
  const int CellWidth = Cells.front().Width;
  const int CellHeight = Cells.front().Height;
  // Cells keep their order from left to right: with cells 32 wide, column 5 of cell 2 goes to
  // column 69.
  Picture Row(CellWidth * static_cast<int>(Cells.size()), CellHeight);
  for (std::size_t k = 0; k < Cells.size(); ++k) {
    if (Cells[k].Width != CellWidth || Cells[k].Height != CellHeight) {
      throw std::invalid_argument("CellRow: cells of different sizes");
    }
    for (int Y = 0; Y < CellHeight; ++Y) {
      for (int X = 0; X < CellWidth; ++X) {
        Row.At(static_cast<int>(k) * CellWidth + X, Y) = Cells[k].At(X, Y);
      }
    }
  }
  return Row;
}

void DrawScaled(Picture& Target, const Picture& Source, int X, int Y, int Scale, uint32_t Skip) {
  for (int Row = 0; Row < Source.Height * Scale; ++Row) {
    for (int Column = 0; Column < Source.Width * Scale; ++Column) {
      // Walks the enlarged pixels and divides back: at Scale 3, columns 0 to 2 read source column
      // 0, and columns 3 to 5 read column 1.
      const uint32_t Colour = Source.At(Column / Scale, Row / Scale);
      if (Colour != SeeThrough && Colour != Skip && Target.Contains(X + Column, Y + Row)) {
        Target.At(X + Column, Y + Row) = Colour;
      }
    }
  }
}

bool DitherLit(int X, int Y, int Level) {
  static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The thresholds are 0 to 15, each once, so Level 0 or less lights nothing and 16 or more
  // everything. Level 8 lights a checkerboard.
  return Bayer[Y & 3][X & 3] < Level;
}
