#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace {

std::string KindOf(mode_t Type) {
  switch (Type) {
    case S_IFDIR:
      return "a folder";
    case S_IFIFO:
      return "a FIFO";
    case S_IFCHR:
      return "a character device";
    case S_IFBLK:
      return "a block device";
    case S_IFSOCK:
      return "a socket";
    default:
      return "something else";
  }
}

}  // namespace

std::string FailureText(const TReadFailure& Failure) {
  switch (Failure.Step) {
    case TReadFailure::None:
      break;
    case TReadFailure::Open:
      return "cannot open the file (" + std::generic_category().message(Failure.Error) + ")";
    case TReadFailure::NotAFile:
      return "not a regular file but " + KindOf(Failure.Type);
    case TReadFailure::Read:
      return "cannot read the file (" + std::generic_category().message(Failure.Error) + ")";
  }
  return "";
}

TFileDescriptor OpenRegularFile(const char* FileName, TReadFailure& Failure) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer; O_NOCTTY keeps a terminal device
  // from becoming the game's.
  TFileDescriptor File(open(FileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!File.Valid()) {
    Failure = {TReadFailure::Open, errno, 0};
    return File;
  }
  struct stat Status {};
  if (fstat(File.Get(), &Status) != 0) {
    Failure = {TReadFailure::Open, errno, 0};
    return TFileDescriptor();
  }
  if (!S_ISREG(Status.st_mode)) {
    Failure = {TReadFailure::NotAFile, 0, static_cast<mode_t>(Status.st_mode & S_IFMT)};
    return TFileDescriptor();
  }
  // A regular file reads the same either way; whoever reads it gets the usual kind of descriptor.
  fcntl(File.Get(), F_SETFL, fcntl(File.Get(), F_GETFL) & ~O_NONBLOCK);
  return File;
}
