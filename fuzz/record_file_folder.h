#pragma once

// The settings and best-score files have fixed names in the current folder: their fuzzers
// work in a private temporary folder that goes when the fuzzer ends.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace record_file_folder {

inline std::string& Folder() {
  static std::string Path;
  return Path;
}

inline std::string& File() {
  static std::string Path;
  return Path;
}

[[noreturn]] inline void Stop(const char* What) {
  std::fprintf(stderr, "record file folder: %s: %s\n", What, std::strerror(errno));
  std::abort();
}

inline void Remove() {
  unlink(File().c_str());
  rmdir(Folder().c_str());
}

}  // namespace record_file_folder

// Makes a fresh temporary folder the current folder; it goes at exit with the file FileName.
inline void EnterRecordFileFolder(const char* Fuzzer, const char* FileName) {
  const char* Temporary = std::getenv("TMPDIR");
  std::string Template =
      std::string(Temporary && *Temporary ? Temporary : "/tmp") + "/" + Fuzzer + ".XXXXXX";
  std::vector<char> Path(Template.begin(), Template.end());
  Path.push_back('\0');
  if (!mkdtemp(Path.data())) record_file_folder::Stop("mkdtemp");
  record_file_folder::Folder() = Path.data();
  record_file_folder::File() = record_file_folder::Folder() + "/" + FileName;
  if (chdir(Path.data()) != 0) record_file_folder::Stop("chdir");
  std::atexit(record_file_folder::Remove);
}

// Makes the file in the current folder hold exactly the Size bytes at Data.
inline void WriteRecordFile(const char* Name, const uint8_t* Data, size_t Size) {
  const int Fd = open(Name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (Fd < 0) record_file_folder::Stop("creating the file");
  if (Size > 0 && write(Fd, Data, Size) != static_cast<ssize_t>(Size)) {
    record_file_folder::Stop("writing the file");
  }
  close(Fd);
}

// Whether the file in the current folder holds exactly the Size bytes at Data.
inline bool RecordFileHolds(const char* Name, const uint8_t* Data, size_t Size) {
  const int Fd = open(Name, O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return false;
  std::vector<uint8_t> Bytes(Size + 1);
  size_t Done = 0;
  for (;;) {
    const ssize_t Count = read(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Count <= 0) break;
    Done += static_cast<size_t>(Count);
    if (Done == Bytes.size()) break;
  }
  close(Fd);
  return Done == Size && (Size == 0 || std::memcmp(Bytes.data(), Data, Size) == 0);
}
