#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/charset.h"
#include "tools/datagen/picture_builders.h"

namespace {

constexpr int PlayX = 160, PlayY = 112, PlayWidth = 320, PlayHeight = 256;
constexpr int Ledge = 456;

// A small generator of our own, so that the stars and windows never change.
class Scatter {
 public:
  explicit Scatter(uint32_t Seed) : State(Seed) {}
  int Below(int N) {
    State = State * 1103515245u + 12345u;
    return static_cast<int>((State >> 16) % static_cast<uint32_t>(N));
  }

 private:
  uint32_t State;
};

bool InPlayArea(int X, int Y, int Margin) {
  return X >= PlayX - Margin && X < PlayX + PlayWidth + Margin && Y >= PlayY - Margin &&
         Y < PlayY + PlayHeight + Margin;
}

// Night from black at the top to the wallpaper's blue at the ledge, in dithered bands.
void DrawSky(Picture& Frame, const Palette& Colours) {
  const uint32_t Bands[] = {Colours.Named("black"), Colours.Named("wall-dark"),
                            Colours.Named("wall")};
  for (int Y = 0; Y < Frame.Height; ++Y) {
    const int Step = Y * 32 / Ledge;  // 0 to 32: two blends of 16 steps each
    const int Band = std::min(Step / 16, 1);
    const int Level = std::min(Step - Band * 16, 16);
    for (int X = 0; X < Frame.Width; ++X) {
      Frame.At(X, Y) = DitherLit(X, Y, Level) ? Bands[Band + 1] : Bands[Band];
    }
  }
  Scatter Stars(7);
  for (int k = 0; k < 140; ++k) {
    const int X = Stars.Below(Frame.Width), Y = Stars.Below(300);
    if (InPlayArea(X, Y, 12)) continue;
    Frame.At(X, Y) = k % 5 == 0 ? Colours.Named("white") : Colours.Named("silver");
  }
}

// Towers along the bottom and up the two sides, with lit windows.
void DrawSkyline(Picture& Frame, const Palette& Colours) {
  struct Tower {
    int Left, Width, Top;
  };
  static constexpr Tower Towers[] = {{0, 40, 300},   {36, 52, 250},  {84, 30, 330},  {110, 44, 280},
                                     {150, 60, 392}, {206, 40, 380}, {242, 70, 400}, {308, 36, 386},
                                     {340, 64, 396}, {400, 44, 382}, {440, 52, 398}, {488, 36, 270},
                                     {520, 50, 320}, {566, 34, 240}, {596, 44, 290}};
  const uint32_t Wall = Colours.Named("ink"), Edge = Colours.Named("charcoal");
  const uint32_t Lit[] = {Colours.Named("brass"), Colours.Named("gold"),
                          Colours.Named("wood-light")};
  Scatter Windows(11);
  for (const Tower& T : Towers) {
    for (int Y = T.Top; Y < Frame.Height; ++Y) {
      for (int X = T.Left; X < T.Left + T.Width && X < Frame.Width; ++X) {
        Frame.At(X, Y) = (Y == T.Top || X == T.Left) ? Edge : Wall;
      }
    }
    for (int Y = T.Top + 6; Y + 3 < Ledge; Y += 8) {
      for (int X = T.Left + 4; X + 3 < T.Left + T.Width - 2 && X + 3 < Frame.Width; X += 7) {
        if (Windows.Below(10) >= 4) continue;
        const uint32_t Colour = Lit[Windows.Below(3)];
        for (int DY = 0; DY < 4; ++DY) {
          for (int DX = 0; DX < 3; ++DX) Frame.At(X + DX, Y + DY) = Colour;
        }
      }
    }
  }
  // The roof that the chase runs along.
  for (int Y = Ledge; Y < Frame.Height; ++Y) {
    for (int X = 0; X < Frame.Width; ++X) {
      Frame.At(X, Y) = Y == Ledge         ? Colours.Named("slate")
                       : Y == Ledge + 1   ? Colours.Named("grey")
                       : (X + Y) % 8 == 0 ? Colours.Named("slate")
                                          : Colours.Named("charcoal");
    }
  }
}

// A line in the game's own font, its black made see-through.
Picture TextPicture(const std::vector<Picture>& Font, std::string_view Text, uint32_t Black) {
  Picture Line(16 * static_cast<int>(Text.size()), 16);
  for (std::size_t k = 0; k < Text.size(); ++k) {
    DrawScaled(Line, Font.at(static_cast<std::size_t>(CellIndexOf(Text[k]))),
               16 * static_cast<int>(k), 0, 1, Black);
  }
  return Line;
}

// The same picture in one colour.
Picture Silhouette(const Picture& Source, uint32_t Colour) {
  Picture Result = Source;
  for (uint32_t& Pixel : Result.Pixels) {
    if (Pixel != SeeThrough) Pixel = Colour;
  }
  return Result;
}

// Steel round the play area, brass inside it, and black where the play area is.
void DrawBezel(Picture& Frame, const Palette& Colours) {
  const uint32_t Rings[] = {Colours.Named("ink"),        Colours.Named("pale"),
                            Colours.Named("silver"),     Colours.Named("silver"),
                            Colours.Named("grey"),       Colours.Named("slate"),
                            Colours.Named("brass"),      Colours.Named("gold"),
                            Colours.Named("brass-dark"), Colours.Named("black")};
  constexpr int Count = sizeof Rings / sizeof Rings[0];
  for (int k = 0; k < Count; ++k) {
    const int Out = Count - k;  // ring k lies Out pixels outside the play area
    const int Left = PlayX - Out, Top = PlayY - Out;
    const int Right = PlayX + PlayWidth + Out - 1, Bottom = PlayY + PlayHeight + Out - 1;
    for (int Y = Top; Y <= Bottom; ++Y) {
      for (int X = Left; X <= Right; ++X) {
        if (Y != Top && Y != Bottom && X != Left && X != Right) continue;
        uint32_t Colour = Rings[k];
        // The steel is lit from the top left: its lower and right sides are in shadow.
        if (k >= 1 && k <= 5 && (Y == Bottom || X == Right)) Colour = Rings[6 - k];
        Frame.At(X, Y) = Colour;
      }
    }
  }
  for (int Y = PlayY; Y < PlayY + PlayHeight; ++Y) {
    for (int X = PlayX; X < PlayX + PlayWidth; ++X) Frame.At(X, Y) = Colours.Named("black");
  }
}

}  // namespace

Picture FullScreenFrame(const FrameCast& Cast, const Palette& Colours) {
  Picture Frame(640, 480);
  DrawSky(Frame, Colours);
  DrawSkyline(Frame, Colours);

  constexpr int TitleScale = 3, TitleY = 30;
  const Picture Title = TextPicture(Cast.Font, "Snorl Wumple", Colours.Named("black"));
  const int TitleX = (Frame.Width - Title.Width * TitleScale) / 2;
  DrawScaled(Frame, Silhouette(Title, Colours.Named("ink")), TitleX + 4, TitleY + 4, TitleScale,
             SeeThrough);
  DrawScaled(Frame, Title, TitleX, TitleY, TitleScale, SeeThrough);

  // The chase along the roof: the three figures after Snorl Wumple, all running right.
  int X = 150;
  for (const Picture& Chaser : Cast.Chasers) {
    DrawScaled(Frame, Chaser, X, Ledge - Chaser.Height * 2, 2, SeeThrough);
    X += 84;
  }
  DrawScaled(Frame, Cast.Hero, X + 40, Ledge - Cast.Hero.Height * 2, 2, SeeThrough);

  DrawBezel(Frame, Colours);
  return Frame;
}
