#include "engine/collision.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"

namespace {

// Where a sprite stands for the collision tests: whole pixels, cut towards zero.
SDL_Rect BoxOf(const TSprite& Sprite) {
  return SDL_Rect{static_cast<Sint16>(static_cast<int32_t>(Sprite.X)),
                  static_cast<Sint16>(static_cast<int32_t>(Sprite.Y)),
                  static_cast<Uint16>(Sprite.Width), static_cast<Uint16>(Sprite.Height)};
}

// Boxes that only touch do not overlap.
bool BoxesOverlap(const SDL_Rect& A, const SDL_Rect& B) {
  return int32_t{A.x} + A.w > B.x && int32_t{B.x} + B.w > A.x && int32_t{A.y} + A.h > B.y &&
         int32_t{B.y} + B.h > A.y;
}

// A pixel's value, read in place. Three-byte pixels are read byte by byte, least
// significant first, so that the last pixel of a row reads nothing beyond it.
uint32_t PixelAt(const SDL_Surface* Surface, int32_t X, int32_t Y, int BytesPerPixel) {
  const uint8_t* P = static_cast<const uint8_t*>(Surface->pixels) +
                     static_cast<std::ptrdiff_t>(Y) * Surface->pitch +
                     static_cast<std::ptrdiff_t>(X) * BytesPerPixel;
  switch (BytesPerPixel) {
    case 1:
      return P[0];
    case 2: {
      uint16_t Value;
      std::memcpy(&Value, P, sizeof Value);
      return Value;
    }
    case 3:
      return uint32_t{P[0]} | uint32_t{P[1]} << 8 | uint32_t{P[2]} << 16;
    default: {
      uint32_t Value;
      std::memcpy(&Value, P, sizeof Value);
      return Value;
    }
  }
}

}  // namespace

bool PixelTest(SDL_Surface* S1, const SDL_Rect& R1, SDL_Surface* S2, const SDL_Rect& R2, int32_t L1,
               int32_t T1, int32_t L2, int32_t T2) {
  const int32_t Right1 = L1 + R1.w;
  const int32_t Bottom1 = T1 + R1.h;
  const int32_t Right2 = L2 + R2.w;
  const int32_t Bottom2 = T2 + R2.h;
  if (L1 >= Right2 || Right1 <= L2 || T1 >= Bottom2 || Bottom1 <= T2) return false;

  int32_t Column1, Column2, W;
  if (L1 <= L2) {
    Column1 = R1.x + (L2 - L1);
    Column2 = R2.x;
    W = std::min<int32_t>(Right1 - L2, R2.w);
  } else {
    Column1 = R1.x;
    Column2 = R2.x + (L1 - L2);
    W = std::min<int32_t>(Right2 - L1, R1.w);
  }
  int32_t Row1, Row2, H;
  if (T1 <= T2) {
    Row1 = R1.y + (T2 - T1);
    Row2 = R2.y;
    H = std::min<int32_t>(Bottom1 - T2, R2.h);
  } else {
    Row1 = R1.y;
    Row2 = R2.y + (T1 - T2);
    H = std::min<int32_t>(Bottom2 - T1, R1.h);
  }

  const int B = S1->format->BytesPerPixel;
  if (B < 1 || B > 4 || S2->format->BytesPerPixel != B) return false;
  // The key value counts as empty even where colour keying is off: a picture
  // that never had a key has 0 there, so its black pixels are empty.
  const uint32_t K1 = S1->format->colorkey;
  const uint32_t K2 = S2->format->colorkey;
  for (int32_t r = 0; r < H; ++r) {
    for (int32_t c = 0; c < W; ++c) {
      if (PixelAt(S1, Column1 + c, Row1 + r, B) != K1 &&
          PixelAt(S2, Column2 + c, Row2 + r, B) != K2) {
        return true;
      }
    }
  }
  return false;
}

bool TSprite::Collide(const std::string& ClassName, bool PixelPerfect, int32_t& Index) {
  const SDL_Rect Box = BoxOf(*this);
  for (int32_t i = 0; i < Engine->Count; ++i) {
    const TSprite* Other = Engine->List->GetSprite(i);
    if (Other->Dead || Other->ClassName() != ClassName || Other->Serial == Serial) continue;
    const SDL_Rect OtherBox = BoxOf(*Other);
    if (!BoxesOverlap(Box, OtherBox)) continue;
    if (PixelPerfect &&
        !PixelTest(Image.get(), SDL_Rect{0, 0, Box.w, Box.h}, Other->Image.get(),
                   SDL_Rect{0, 0, OtherBox.w, OtherBox.h}, Box.x, Box.y, OtherBox.x, OtherBox.y)) {
      continue;
    }
    Index = i;
    return true;
  }
  return false;
}
