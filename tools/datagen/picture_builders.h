#pragma once

#include <vector>

#include "tools/datagen/palette.h"
#include "tools/datagen/picture.h"

// A walker's eight cells from its four steps to the right: cells 7 down to 4
// are cells 0 to 3 mirrored, so the walk to the left (shown as 7, 6, 5, 4) is
// the same walk.
std::vector<Picture> WalkBothWays(const std::vector<Picture>& WalkRight);

// The background layer's tiles: each of the building's tiles laid over the
// wallpaper (tile 1), so that nothing of the background is see-through.
std::vector<Picture> BackgroundTiles(const std::vector<Picture>& Tiles);

// The maker's logo, 300x110: the quill, the name set from its letters
// ("Quilmor", one cell each) and a moor of rolling hills, on black.
Picture QuillmoorLogo(const std::vector<Picture>& Letters, const Picture& Quill,
                      const Palette& Colours);

// The 640x480 frame around the play area in full screen: a night sky with the
// game's name in its own font, a skyline, the hero chased by the three figures
// along the bottom, a bezel round the play area and black in the play area.
struct FrameCast {
  std::vector<Picture> Font;
  Picture Hero;
  std::vector<Picture> Chasers;
};
Picture FullScreenFrame(const FrameCast& Cast, const Palette& Colours);
