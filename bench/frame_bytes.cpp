#include "bench/frame_bytes.h"

#include <algorithm>

#include "engine/charset.h"
#include "engine/sprite_engine.h"

namespace {

int64_t Area(const SDL_Rect& Rect) { return int64_t{Rect.w} * Rect.h; }

// Render draws each cell of the text that names a cell of the bank, cut to the bank picture
// and to the sprite's own picture.
int64_t RenderedBytes(const TSprite& Sprite) {
  int64_t Pixels = 0;
  for (std::size_t i = 0; i < Sprite.Text.size(); ++i) {
    const int Cell = CellIndexOf(Sprite.Text[i]);
    if (Cell < 0) continue;
    const int64_t SourceX = int64_t{Cell} * Sprite.CellWidth;
    const int64_t TargetX = static_cast<int64_t>(i % Sprite.ColumnsUsed) * Sprite.CellWidth;
    const int64_t TargetY = static_cast<int64_t>(i / Sprite.ColumnsUsed) * Sprite.CellHeight;
    const int64_t Width = std::min(
        {int64_t{Sprite.CellWidth}, Sprite.BankSurface->w - SourceX, Sprite.Width - TargetX});
    const int64_t Height = std::min(
        {int64_t{Sprite.CellHeight}, int64_t{Sprite.BankSurface->h}, Sprite.Height - TargetY});
    if (Width > 0 && Height > 0) Pixels += Width * Height;
  }
  return Pixels * 2;
}

}  // namespace

void TFrameByteCount::Before() {
  LastRects.clear();
  for (int32_t i = 0; i < Engine->Count; ++i) {
    const TSprite* Sprite = Engine->List->GetSprite(i);
    LastRects[Sprite->Serial] = Sprite->LastRect;
  }
}

TFrameBytes TFrameByteCount::After() const {
  const int64_t BytesPerPixel = Screen->format->BytesPerPixel;
  TFrameBytes Bytes;
  for (int32_t i = 0; i < Engine->Count; ++i) {
    const TSprite* Sprite = Engine->List->GetSprite(i);
    Bytes.Rendered += RenderedBytes(*Sprite);
    if (Sprite->Visible) Bytes.Blitted += Area(Sprite->LastRect) * BytesPerPixel;
    // The engine's own test: a sprite whose position is not its last screen rectangle's, or
    // one with Redraw, had that rectangle restored.
    const auto Last = LastRects.find(Sprite->Serial);
    if (Last == LastRects.end()) continue;
    const SDL_Rect& Rect = Last->second;
    if (Sprite->X != Rect.x || Sprite->Y != Rect.y || Sprite->Redraw) {
      Bytes.Restored += Area(Rect) * BytesPerPixel;
    }
  }
  return Bytes;
}
