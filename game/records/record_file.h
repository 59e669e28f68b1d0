#pragma once

#include <cstddef>
#include <span>

// The settings and best-score files, bare names in the current folder: a few
// bytes each, no header.

// Copies the start of the file over Record, at most Record's size; a shorter file
// copies what it has and leaves the rest of Record alone. False, with Record
// unchanged, when the file cannot be opened or read.
bool LoadRecord(const char* FileName, std::span<std::byte> Record);

// Makes the file hold exactly Bytes. The old file stays whole until the new one
// is complete on disk, so a crash never leaves it empty or half written. False,
// with the old file untouched and no temporary file left, when it cannot be written.
bool SaveRecord(const char* FileName, std::span<const std::byte> Bytes);
