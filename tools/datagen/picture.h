#pragma once

#include <cstdint>
#include <vector>

// The colour that sprites drawn with transparency leave see-through.
inline constexpr uint32_t SeeThrough = 0xFF00FF;

// A picture in 0xRRGGBB colours, rows top first.
struct Picture {
  Picture() = default;
  Picture(int Width, int Height, uint32_t Fill = SeeThrough);

  uint32_t& At(int X, int Y) { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
  uint32_t At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
  bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }

  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

// Source drawn onto Target with its top-left corner at (X, Y), clipped to
// Target; see-through pixels of Source leave Target as it was.
void DrawOver(Picture& Target, const Picture& Source, int X, int Y);

// Source drawn Scale times as large; see-through pixels, and those of the
// colour Skip, leave Target as it was.
void DrawScaled(Picture& Target, const Picture& Source, int X, int Y, int Scale, uint32_t Skip);

// Whether (X, Y) is lit in an ordered 4x4 dither of Level (0 to 16) lit
// pixels in 16: a pattern of period 4 that tiles seamlessly.
bool DitherLit(int X, int Y, int Level);

// The picture flipped left to right.
Picture Mirrored(const Picture& Source);

// Equal cells side by side in one row: a bank picture.
Picture CellRow(const std::vector<Picture>& Cells);
