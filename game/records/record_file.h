#pragma once

#include <cstddef>
#include <span>

// The settings and best-score files, bare names in the current folder: a few
// bytes each, no header.

// Copies the start of the file over Record, at most Record's size; a shorter file
// copies what it has and leaves the rest of Record alone. False, with Record
// unchanged, when the file cannot be opened or read or is not a regular file.
bool LoadRecord(const char* FileName, std::span<std::byte> Record);

// Makes the file hold exactly Bytes. False, with the file as it was, exactly where creating the
// file over the old one would fail: something stands there that the player may not write, or
// that is no plain file, or nothing does and the file cannot be made. Where the folder allows it,
// a new file beside the old one is written and renamed into its place, so that a crash leaves the
// old file or the new one, whole, and takes the old file's mode, owner and group; otherwise the
// file is written in place. A symbolic link is saved through: the file it leads to gets the bytes.
// Temporary files that crashed saves of this file left are cleared away first.
bool SaveRecord(const char* FileName, std::span<const std::byte> Bytes);
