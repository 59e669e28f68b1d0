/*
 * Reads a file in blocks until read returns 0, reporting a failure by step and errno.
 */
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

TFileBytes ReadWholeFile(const char* FileName) {
  TFileBytes Result;
  const int Fd = open(FileName, O_RDONLY | O_CLOEXEC);
  if (Fd < 0) {
    Result.Failure = TFileBytes::OpenFailed;
    Result.Error = errno;
    return Result;
  }
  char Buffer[65536];
  for (;;) {
    const ssize_t Count = read(Fd, Buffer, sizeof Buffer);
    if (Count < 0) {
      if (errno == EINTR) continue;
      // A folder of that name opens, and fails at the first read.
      Result.Failure = TFileBytes::ReadFailed;
      // Saved before close, which may change errno.
      Result.Error = errno;
      // Drops the blocks read so far, so that a failed read never passes on part of a file.
      Result.Bytes.clear();
      break;
    }
    if (Count == 0) break;
    Result.Bytes.append(Buffer, static_cast<size_t>(Count));
  }
  close(Fd);
  return Result;
}
