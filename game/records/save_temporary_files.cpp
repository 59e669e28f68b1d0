/*
 * Makes and clears the temporary files that a save goes through. Both jobs rest on one name
 * pattern: creation writes the process id into the name, and clearing parses it back to learn
 * whether the saver still runs, so a change to the pattern must be made on both sides. Clearing
 * has to come before creating, because this process's own files count as stale and one still being
 * written would be deleted.
 */
#include "game/records/save_temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <memory>
#include <string_view>

namespace {

constexpr int MaxTemporaryNames = 100;
constexpr std::string_view Extension = ".tmp";

struct FolderCloser {
  void operator()(DIR* Folder) const { closedir(Folder); }
};

// The process id in a temporary file's name: what follows "<file>." in "<pid>-<counter>.tmp";
// 0 for any other name.
pid_t ProcessOf(std::string_view Rest) {
  if (Rest.size() <= Extension.size() || !Rest.ends_with(Extension)) return 0;
  Rest.remove_suffix(Extension.size());
  const std::size_t Dash = Rest.find('-');
  // The first dash splits the name, so "812-3.tmp" gives 812, while "812-3-4.tmp" gives 0 because
  // "3-4" is not all digits.
  if (Dash == std::string_view::npos) return 0;
  const auto AllDigits = [](std::string_view Digits) {
    return !Digits.empty() && Digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view Pid = Rest.substr(0, Dash);
  if (!AllDigits(Pid) || !AllDigits(Rest.substr(Dash + 1))) return 0;
  long Value = 0;
  const auto [End, Error] = std::from_chars(Pid.data(), Pid.data() + Pid.size(), Value);
  // To kill, 0 and negative ids mean process groups, so only a positive id that fits goes through.
  if (Error != std::errc() || End != Pid.data() + Pid.size() || Value <= 0 || Value > INT_MAX) {
    return 0;
  }
  return static_cast<pid_t>(Value);
}

bool IsRunning(pid_t Process) {
  if (Process == getpid()) return false;
  // EPERM: it runs, as another user.
  return kill(Process, 0) == 0 || errno != ESRCH;
}

}  // namespace

TFileDescriptor CreateTemporaryFile(const std::string& Path, mode_t Mode, std::string& Name) {
  static unsigned Counter = 0;
  for (int Attempt = 0; Attempt < MaxTemporaryNames; ++Attempt) {
    Name = Path + "." + std::to_string(getpid()) + "-" + std::to_string(Counter++) +
           std::string(Extension);
    // O_EXCL refuses a name that exists. Only that failure is worth another try, with the counter
    // already moved on.
    TFileDescriptor File(open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode));
    if (File.Valid() || errno != EEXIST) return File;
  }
  return TFileDescriptor();
}

void RemoveStaleTemporaryFiles(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  const std::string Folder = Slash == std::string::npos ? "." : Path.substr(0, Slash + 1);
  const std::string Prefix = (Slash == std::string::npos ? Path : Path.substr(Slash + 1)) + ".";
  // A folder the player may not list keeps what it holds.
  const std::unique_ptr<DIR, FolderCloser> Listing(opendir(Folder.c_str()));
  if (!Listing) return;
  while (const dirent* Entry = readdir(Listing.get())) {
    const std::string_view Name = Entry->d_name;
    if (!Name.starts_with(Prefix)) continue;
    const pid_t Saver = ProcessOf(Name.substr(Prefix.size()));
    // Removes the name relative to the folder that was listed, so no path has to be joined.
    if (Saver != 0 && !IsRunning(Saver)) unlinkat(dirfd(Listing.get()), Entry->d_name, 0);
  }
}
