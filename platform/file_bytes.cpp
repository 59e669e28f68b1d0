/*
 * Reads in blocks of up to 65536 bytes, through a descriptor that closes itself on every return.
 */
#include "platform/file_bytes.h"

#include <unistd.h>

#include <cerrno>

TFileBytes ReadWholeFile(const char* FileName) {
  TFileBytes Result;
  const TFileDescriptor File = OpenRegularFile(FileName, Result.Failure);
  if (!File.Valid()) return Result;
  char Buffer[65536];
  for (;;) {
    const ssize_t Count = read(File.Get(), Buffer, sizeof Buffer);
    if (Count < 0) {
      // A signal interrupted the read before any data came; it is simply tried again.
      if (errno == EINTR) continue;
      Result.Failure = {TReadFailure::Read, errno, 0};
      // Drops the blocks already read, so a failure never comes with part of a file.
      Result.Bytes.clear();
      break;
    }
    if (Count == 0) break;
    Result.Bytes.append(Buffer, static_cast<size_t>(Count));
  }
  return Result;
}
