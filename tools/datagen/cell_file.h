#pragma once

#include <filesystem>
#include <vector>

#include "tools/datagen/palette.h"
#include "tools/datagen/picture.h"

// Reads a file of hand-drawn cells: each cell starts with a line "cell <k>"
// (k from 0, in order; words after the number describe it) followed by its rows
// of palette characters, top row first. Blank lines and lines that begin with
// '#' are comments. Throws std::runtime_error naming the file and line of a row
// of the wrong length, a character not in the palette, a cell of the wrong
// height or the wrong number of cells.
std::vector<Picture> ReadCells(const std::filesystem::path& Path, const Palette& Colours,
                               int CellWidth, int CellHeight, int CellCount);
