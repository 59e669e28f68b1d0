#pragma once

#include "platform/sdl_ptr.h"

// The window's icon and the sound effects, read from their files. These are regular files or
// nothing (the platform's OpenRegularFile): a FIFO, a device or a folder in a file's place never
// holds the game up. A file that is missing or cannot be opened gives nothing, quietly, as the
// game has always taken it; one that is refused or whose read fails gives nothing and is told
// once on standard error, naming the file.

// The picture of a BMP file; null when there is none.
SurfacePtr LoadBitmapFile(const char* FileName);

// The sound of a wave file, in the audio output's format; null when there is none (also when the
// audio output is not open).
ChunkPtr LoadWaveFile(const char* FileName);
