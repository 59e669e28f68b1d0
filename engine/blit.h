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
