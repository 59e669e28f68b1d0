#include "game/records/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MaxTemporaryNames = 100;

// Closes the descriptor when it goes; Release hands it over to an explicit close.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int Descriptor) : Fd(Descriptor) {}
  ~TFileDescriptor() {
    if (Fd >= 0) close(Fd);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  int Get() const { return Fd; }
  int Release() { return std::exchange(Fd, -1); }

 private:
  int Fd;
};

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

// Creates a new file next to FileName under a name no other save is using: the
// process id keeps two running games apart, the counter two saves of one game.
int CreateTemporaryFile(const std::string& FileName, std::string& TemporaryName) {
  static unsigned Counter = 0;
  for (int Attempt = 0; Attempt < MaxTemporaryNames; ++Attempt) {
    TemporaryName =
        FileName + "." + std::to_string(getpid()) + "-" + std::to_string(Counter++) + ".tmp";
    const int Fd = open(TemporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (Fd >= 0 || errno != EEXIST) return Fd;
  }
  return -1;
}

bool WriteTemporaryFile(int Fd, std::span<const std::byte> Bytes) {
  TFileDescriptor File(Fd);
  if (!WriteAll(File.Get(), Bytes)) return false;
  if (fsync(File.Get()) != 0) return false;
  return close(File.Release()) == 0;
}

// Makes the rename itself last. The new file is already in place, so a folder
// whose file system cannot sync it does not make the save fail.
void SyncFolder(const std::string& Folder) {
  TFileDescriptor Dir(open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Dir.Get() >= 0) fsync(Dir.Get());
}

}  // namespace

bool LoadRecord(const char* FileName, std::span<std::byte> Record) {
  TFileDescriptor File(open(FileName, O_RDONLY | O_CLOEXEC));
  if (File.Get() < 0) return false;
  // Read apart first, so that a read error leaves Record as it was.
  std::vector<std::byte> Start(Record.size());
  const ssize_t Count = ReadUpTo(File.Get(), Start);
  if (Count < 0) return false;
  std::copy_n(Start.begin(), Count, Record.begin());
  return true;
}

bool SaveRecord(const char* FileName, std::span<const std::byte> Bytes) {
  const std::string Name = FileName;
  std::string TemporaryName;
  const int Fd = CreateTemporaryFile(Name, TemporaryName);
  if (Fd < 0) return false;
  if (!WriteTemporaryFile(Fd, Bytes) || rename(TemporaryName.c_str(), Name.c_str()) != 0) {
    unlink(TemporaryName.c_str());
    return false;
  }
  // The game's files are bare names in the current folder.
  SyncFolder(".");
  return true;
}
