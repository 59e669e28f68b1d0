/*
 * Loads pictures and sounds by reading the whole file into memory and letting SDL decode it from
 * there. Both loaders share one reader, so they treat missing, oversized and unreadable files
 * alike.
 */
#include "engine/media_file.h"

#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_bytes.h"

namespace {

std::optional<std::string> ReadMediaFile(const char* FileName) {
  TFileBytes File = ReadWholeFile(FileName);
  // SDL_RWFromConstMem takes its size as an int, so anything larger is refused before the cast.
  if (File.Failure.Step == TReadFailure::None && File.Bytes.size() <= INT_MAX) {
    return std::move(File.Bytes);
  }
  if (File.Failure.Step != TReadFailure::Open) {
    const std::string Why =
        File.Failure.Step == TReadFailure::None ? "too large" : FailureText(File.Failure);
    std::fprintf(stderr, "snorl-wumple: %s: %s\n", FileName, Why.c_str());
  }
  return std::nullopt;
}

// SDL reads the file's bytes from memory, as it would from the file; the reader is its to free.
SDL_RWops* FromMemory(const std::string& Bytes) {
  return SDL_RWFromConstMem(Bytes.data(), static_cast<int>(Bytes.size()));
}

}  // namespace

SurfacePtr LoadBitmapFile(const char* FileName) {
  const std::optional<std::string> Bytes = ReadMediaFile(FileName);
  if (!Bytes) return nullptr;
  // SDL frees the reader before this returns, while Bytes, which the reader points into, is still
  // alive.
  return SurfacePtr(SDL_LoadBMP_RW(FromMemory(*Bytes), 1));
}

ChunkPtr LoadWaveFile(const char* FileName) {
  const std::optional<std::string> Bytes = ReadMediaFile(FileName);
  if (!Bytes) return nullptr;
  return ChunkPtr(Mix_LoadWAV_RW(FromMemory(*Bytes), 1));
}
