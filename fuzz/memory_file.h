#pragma once

// A file that lives in memory, so the runs leave nothing on disk, even when one crashes. It is
// read by its path, /proc/self/fd/<n>.

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

class TMemoryFile {
 public:
  // Name shows only in /proc; a file that cannot be made stops the fuzzer.
  explicit TMemoryFile(const char* Name) : Fd(memfd_create(Name, MFD_CLOEXEC)) {
    if (Fd < 0) Stop("memfd_create");
    FilePath = "/proc/self/fd/" + std::to_string(Fd);
  }
  TMemoryFile(const TMemoryFile&) = delete;
  TMemoryFile& operator=(const TMemoryFile&) = delete;

  const std::string& Path() const { return FilePath; }

  // Makes the file hold exactly the Size bytes at Data.
  void Hold(const uint8_t* Data, std::size_t Size) {
    if (ftruncate(Fd, 0) != 0 || pwrite(Fd, Data, Size, 0) != static_cast<ssize_t>(Size)) {
      Stop("writing the file");
    }
  }

 private:
  [[noreturn]] static void Stop(const char* What) {
    std::fprintf(stderr, "memory file: %s: %s\n", What, std::strerror(errno));
    std::abort();
  }

  int Fd;
  std::string FilePath;
};
