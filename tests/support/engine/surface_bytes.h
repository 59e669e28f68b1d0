#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

// The pixel bytes of a surface, row after row, without the padding at each row's end.
inline std::vector<uint8_t> SurfaceBytes(const SDL_Surface& Surface) {
  const int RowBytes = Surface.w * Surface.format->BytesPerPixel;
  std::vector<uint8_t> Bytes;
  Bytes.reserve(static_cast<std::size_t>(RowBytes * Surface.h));
  for (int Row = 0; Row < Surface.h; ++Row) {
    const auto* First = static_cast<const uint8_t*>(Surface.pixels) + Row * Surface.pitch;
    Bytes.insert(Bytes.end(), First, First + RowBytes);
  }
  return Bytes;
}
