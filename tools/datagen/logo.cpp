#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "tools/datagen/picture_builders.h"

namespace {

constexpr std::string_view Name = "Quillmoor";
// The letters' cells, in the order of the letters file.
constexpr std::string_view LetterCells = "Quilmor";
constexpr int LettersTop = 10;
constexpr int LettersLeft = 76;
constexpr int LetterGap = 3;

// The columns that hold a letter's ink, its see-through sides left out.
void InkColumns(const Picture& Letter, int& First, int& Last) {
  First = Letter.Width;
  Last = -1;
  for (int X = 0; X < Letter.Width; ++X) {
    for (int Y = 0; Y < Letter.Height; ++Y) {
      if (Letter.At(X, Y) == SeeThrough) continue;
      First = std::min(First, X);
      Last = std::max(Last, X);
    }
  }
  if (Last < 0) throw std::runtime_error("a letter of the logo has no ink");
}

// The moor under the name: a far range of hills and a near one with a gold
// ridge, sinking into the black below and at both ends, so that the logo has
// no edge on a black screen.
void DrawMoor(Picture& Logo, const Palette& Colours) {
  const uint32_t Black = Colours.Named("black");
  const uint32_t FarHill = Colours.Named("quill-dark");
  const uint32_t FarRidge = Colours.Named("quill");
  const uint32_t NearHill = Colours.Named("ink");
  const uint32_t NearRidge = Colours.Named("brass");
  const uint32_t RidgeLight = Colours.Named("gold");
  constexpr int FadeWidth = 40;
  for (int X = 0; X < Logo.Width; ++X) {
    // 16 in the middle, down to 0 at the two ends.
    const int Fade = std::min(16, std::min(X, Logo.Width - 1 - X) * 16 / FadeWidth);
    const int Far = static_cast<int>(78 + 4 * std::sin(X * 0.035 + 1.0) + 2 * std::sin(X * 0.11));
    const int Near =
        static_cast<int>(89 + 5 * std::sin(X * 0.026 + 2.2) + 2 * std::sin(X * 0.083 + 0.5));
    for (int Y = Far; Y < Near; ++Y) {
      const uint32_t Colour = Y == Far ? FarRidge : FarHill;
      if (DitherLit(X, Y, std::min(Fade, 18 - (Y - Far)))) Logo.At(X, Y) = Colour;
    }
    for (int Y = Near; Y < Logo.Height; ++Y) {
      const int Depth = Y - Near;
      const uint32_t Colour = Depth == 0 ? RidgeLight : Depth == 1 ? NearRidge : NearHill;
      Logo.At(X, Y) = DitherLit(X, Y, std::min(Fade, 20 - Depth)) ? Colour : Black;
    }
  }
}

void DrawStar(Picture& Logo, int X, int Y, uint32_t Centre, uint32_t Rays) {
  Logo.At(X, Y) = Centre;
  for (auto [DX, DY] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) Logo.At(X + DX, Y + DY) = Rays;
}

}  // namespace

Picture QuillmoorLogo(const std::vector<Picture>& Letters, const Picture& Quill,
                      const Palette& Colours) {
  Picture Logo(300, 110, Colours.Named("black"));
  for (auto [X, Y] : {std::pair{118, 6}, {196, 3}, {262, 12}, {291, 5}, {232, 70}, {150, 66}}) {
    DrawStar(Logo, X, Y, Colours.Named("white"), Colours.Named("flash-blue"));
  }
  DrawMoor(Logo, Colours);
  DrawOver(Logo, Quill, 2, 3);

  // Each letter's ink columns, and the name's width with the gaps between letters.
  std::array<std::pair<int, int>, Name.size()> Ink;
  int Width = -LetterGap;
  for (std::size_t k = 0; k < Name.size(); ++k) {
    auto& [First, Last] = Ink[k];
    InkColumns(Letters.at(LetterCells.find(Name[k])), First, Last);
    Width += Last - First + 1 + LetterGap;
  }
  int X = LettersLeft + (Logo.Width - 2 - LettersLeft - Width) / 2;
  for (std::size_t k = 0; k < Name.size(); ++k) {
    const auto [First, Last] = Ink[k];
    DrawOver(Logo, Letters.at(LetterCells.find(Name[k])), X - First, LettersTop);
    X += Last - First + 1 + LetterGap;
  }
  return Logo;
}
