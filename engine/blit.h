#pragma once

#include <SDL/SDL.h>

// The engine's blits. Each gives exactly SDL's result, pixels, rectangle and return value alike,
// and copies the common cases itself: pictures of the same format, opaque or with a colour key,
// and 5-6-5 pictures onto an 8-bit one. Every other case (per-surface alpha, an alpha mask,
// locked or hardware surfaces, other formats) and every blit while FastPathsOn is off is SDL's.

// SDL_UpperBlit: clipped to Src and to Dst's clip area; DstRect, when given, becomes the part
// drawn (0 by 0 when nothing is), and a null SrcRect is the whole of Src.
int Blit(SDL_Surface* Src, SDL_Rect* SrcRect, SDL_Surface* Dst, SDL_Rect* DstRect);

// SDL_LowerBlit: both rectangles lie wholly inside their pictures, of the same size.
int BlitWithin(SDL_Surface* Src, SDL_Rect* SrcRect, SDL_Surface* Dst, SDL_Rect* DstRect);

// The cells of a sprite's bank, all of one size, drawn into its picture as BlitWithin draws each:
// the way is chosen once for the two pictures, and a plain copy of a cell costs no more than
// its rows. Both pictures stay as they are while it lives.
class TCellBlits {
 public:
  TCellBlits(SDL_Surface* Bank, SDL_Surface* Picture, int CellWidth, int CellHeight);

  // The cell at (SourceX, 0) of the bank to (X, Y) of the picture, both wholly inside.
  void Within(int SourceX, int X, int Y) const {
    if (!CopyCell) return BlitCell(SourceX, X, Y);
    CopyCell(BankPixels + SourceX * PixelBytes, BankPitch,
             PicturePixels + Y * PicturePitch + X * PixelBytes, PicturePitch, CellHeight);
  }

  // Copies Rows rows from one picture to the other.
  using TCopyRows = void (*)(const Uint8* From, int FromPitch, Uint8* To, int ToPitch, int Rows);

 private:
  void BlitCell(int SourceX, int X, int Y) const;

  SDL_Surface* Bank;
  SDL_Surface* Picture;
  int CellWidth;
  int CellHeight;
  // Set where the cells are plainly copied, as rows of one size.
  TCopyRows CopyCell = nullptr;
  const Uint8* BankPixels = nullptr;
  Uint8* PicturePixels = nullptr;
  int BankPitch = 0;
  int PicturePitch = 0;
  int PixelBytes = 0;
};
