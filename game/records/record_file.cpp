#include "game/records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/records/save_temporary_files.h"
#include "platform/file_descriptor.h"
#include "platform/regular_file.h"

namespace {

// A new file is readable by all, less the umask.
constexpr mode_t NewFileMode = 0644;
// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

// Reads until Buffer is full or the file ends; -1 on a read error.
ssize_t ReadUpTo(int Fd, std::span<std::byte> Buffer) {
  size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Count = read(Fd, Buffer.data() + Done, Buffer.size() - Done);
    if (Count < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (Count == 0) break;
    Done += static_cast<size_t>(Count);
  }
  return static_cast<ssize_t>(Done);
}

bool WriteAll(int Fd, std::span<const std::byte> Bytes) {
  while (!Bytes.empty()) {
    const ssize_t Count = write(Fd, Bytes.data(), Bytes.size());
    if (Count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Bytes = Bytes.subspan(static_cast<size_t>(Count));
  }
  return true;
}

// The folder of Path with its last slash, or "" for a bare name.
std::string FolderPart(const std::string& Path) {
  const size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

// Where FileName's symbolic links lead: the file that a save writes, so that a link to a shared
// file stays a link and the shared file gets the new bytes. False for links that go round.
bool FollowLinks(std::string& Path) {
  for (int Link = 0; Link < MaxLinks; ++Link) {
    std::error_code NotALink;
    const std::filesystem::path Target = std::filesystem::read_symlink(Path, NotALink);
    if (NotALink) return true;
    Path = Target.is_absolute() ? Target.string() : FolderPart(Path) + Target.string();
  }
  return false;
}

// Makes the rename itself last. The new file is already in place, so a folder whose file system
// cannot sync it does not make the save fail.
void SyncFolder(const std::string& Path) {
  const std::string Folder = FolderPart(Path);
  const TFileDescriptor Dir(
      open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Dir.Valid()) fsync(Dir.Get());
}

// A folder where the player may write a file but make no new one, or not rename one over another:
// the save writes the file in place.
bool FolderRefuses(int Error) { return Error == EACCES || Error == EPERM || Error == EROFS; }

// Writes Bytes into a new file beside Path and renames it over Path, so that a crash leaves the
// old file or the new one, whole. Old, when a file stands at Path: the new one takes its mode,
// owner and group. Whether the save succeeded, or nothing when it is not to be made this way: the
// folder refuses new files or renames, or this process may not give the old file's owners.
std::optional<bool> ReplaceWithNewFile(const std::string& Path, std::span<const std::byte> Bytes,
                                       const struct stat* Old) {
  std::string Name;
  TFileDescriptor File = CreateTemporaryFile(Path, Old ? 0600 : NewFileMode, Name);
  if (!File.Valid()) return FolderRefuses(errno) ? std::nullopt : std::optional(false);
  std::optional<bool> Result = false;
  if (Old && (fchown(File.Get(), Old->st_uid, Old->st_gid) != 0 ||
              fchmod(File.Get(), Old->st_mode & 07777) != 0)) {
    Result = std::nullopt;
  } else if (WriteAll(File.Get(), Bytes) && fsync(File.Get()) == 0 && close(File.Release()) == 0) {
    if (rename(Name.c_str(), Path.c_str()) == 0) {
      SyncFolder(Path);
      return true;
    }
    if (FolderRefuses(errno)) Result = std::nullopt;
  }
  unlink(Name.c_str());
  return Result;
}

// The plain way, for where no new file may take the old one's place: the bytes over the file's
// start, then the file cut to their length.
bool WriteInPlace(TFileDescriptor File, std::span<const std::byte> Bytes) {
  if (!File.Valid() || !WriteAll(File.Get(), Bytes)) return false;
  if (ftruncate(File.Get(), static_cast<off_t>(Bytes.size())) != 0) return false;
  if (fsync(File.Get()) != 0) return false;
  return close(File.Release()) == 0;
}

bool SaveNewFile(const std::string& Path, std::span<const std::byte> Bytes) {
  if (const std::optional<bool> Saved = ReplaceWithNewFile(Path, Bytes, nullptr)) return *Saved;
  return WriteInPlace(
      TFileDescriptor(
          open(Path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, NewFileMode)),
      Bytes);
}

}  // namespace

bool LoadRecord(const char* FileName, std::span<std::byte> Record) {
  // A FIFO or a device in the file's place counts as a file that cannot be read.
  TReadFailure Failure;
  const TFileDescriptor File = OpenRegularFile(FileName, Failure);
  if (!File.Valid()) return false;
  // Read apart first, so that a read error leaves Record as it was.
  std::vector<std::byte> Start(Record.size());
  const ssize_t Count = ReadUpTo(File.Get(), Start);
  if (Count < 0) return false;
  std::copy_n(Start.begin(), Count, Record.begin());
  return true;
}

bool SaveRecord(const char* FileName, std::span<const std::byte> Bytes) {
  std::string Path = FileName;
  if (!FollowLinks(Path)) return false;
  RemoveStaleTemporaryFiles(Path);
  // Opening for writing asks what creating over the file would ask: whether the player may write
  // it. A FIFO without a reader fails here at once, instead of waiting for one.
  TFileDescriptor Old(open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!Old.Valid()) return errno == ENOENT && SaveNewFile(Path, Bytes);
  struct stat Status {};
  if (fstat(Old.Get(), &Status) != 0 || !S_ISREG(Status.st_mode)) return false;
  // A second name of the file would keep the old bytes once a new file takes this one's place.
  if (Status.st_nlink == 1) {
    if (const std::optional<bool> Saved = ReplaceWithNewFile(Path, Bytes, &Status)) return *Saved;
  }
  return WriteInPlace(std::move(Old), Bytes);
}
