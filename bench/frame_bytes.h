#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <unordered_map>

// The bytes one engine frame copies, counted from its sprites: each Render copies every cell
// of the sprite's text that lands in its picture, at 2 bytes per pixel; each restore and each
// blit copies its rectangle at the screen's bytes per pixel.
struct TFrameBytes {
  int64_t Rendered = 0;
  int64_t Restored = 0;
  int64_t Blitted = 0;

  int64_t Total() const { return Rendered + Restored + Blitted; }
};

// Call Before ahead of a frame and After once it is drawn.
class TFrameByteCount {
 public:
  // Notes where every sprite was last drawn: the rectangles the frame may restore.
  void Before();
  TFrameBytes After() const;

 private:
  std::unordered_map<int32_t, SDL_Rect> LastRects;
};
