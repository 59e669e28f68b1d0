#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/platform/lonely_fifo.h"

// What may stand where the game reads one of its files, instead of a regular file, and the
// reason the game gives for it (the platform's FailureText).
enum class TInTheWay : uint8_t { Folder, Fifo, DeviceLink, UnreadableLink };

struct TFileInTheWay {
  const char* Name;
  TInTheWay What;
  const char* Reason;
};

inline const TFileInTheWay FilesInTheWay[] = {
    {"a folder", TInTheWay::Folder, "not a regular file but a folder"},
    {"a FIFO without a writer", TInTheWay::Fifo, "not a regular file but a FIFO"},
    // /dev/zero's reads never end; /dev/null is a device of the same kind that a test that goes
    // wrong can read to its end.
    {"a link to /dev/null", TInTheWay::DeviceLink, "not a regular file but a character device"},
    // A regular file whose first read fails: the reader's own memory at address 0.
    {"a link to /proc/self/mem", TInTheWay::UnreadableLink,
     "cannot read the file (Input/output error)"},
};

// Puts Case at Path, which must be free; a FIFO comes with its guard, which the caller keeps
// while the game reads, and asks afterwards whether the game waited on it.
inline std::unique_ptr<LonelyFifo> PutInTheWay(const TFileInTheWay& Case, const std::string& Path) {
  switch (Case.What) {
    case TInTheWay::Folder:
      std::filesystem::create_directory(Path);
      break;
    case TInTheWay::Fifo:
      return std::make_unique<LonelyFifo>(Path);
    case TInTheWay::DeviceLink:
      std::filesystem::create_symlink("/dev/null", Path);
      break;
    case TInTheWay::UnreadableLink:
      std::filesystem::create_symlink("/proc/self/mem", Path);
      break;
  }
  return nullptr;
}
