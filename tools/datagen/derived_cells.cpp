/*
 * Makes new lists of cells out of drawn ones, leaving the originals as they are.
 */
#include "tools/datagen/picture_builders.h"

std::vector<Picture> WalkBothWays(const std::vector<Picture>& WalkRight) {
  std::vector<Picture> Cells = WalkRight;
  // The mirrored half runs backwards: steps 0, 1, 2 are followed by mirrored 2, 1, 0.
  for (auto Step = WalkRight.rbegin(); Step != WalkRight.rend(); ++Step) {
    Cells.push_back(Mirrored(*Step));
  }
  return Cells;
}

std::vector<Picture> BackgroundTiles(const std::vector<Picture>& Tiles) {
  std::vector<Picture> Result;
  for (const Picture& Tile : Tiles) {
    // Tile 1 lies under every tile; a list of just one tile makes at() throw.
    Picture Laid = Tiles.at(1);
    DrawOver(Laid, Tile, 0, 0);
    Result.push_back(Laid);
  }
  return Result;
}
