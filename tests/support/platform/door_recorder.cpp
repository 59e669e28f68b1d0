// door_recorder: a door's program for the tests. Each run appends to the file named by the
// variable DOOR_RECORDER_LOG one line telling how it was started (see door_recorder.h).
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::string& Text) {
  std::string Out = "\"";
  for (const unsigned char C : Text) {
    if (C == '\\' || C == '"') {
      Out += '\\';
      Out += static_cast<char>(C);
    } else if (C < 0x20 || C == 0x7f) {
      char Escape[5];
      std::snprintf(Escape, sizeof Escape, "\\x%02x", C);
      Out += Escape;
    } else {
      Out += static_cast<char>(C);
    }
  }
  return Out + "\"";
}

// The descriptors this program was started with; the one the listing reads through is left out.
std::string OpenDescriptors() {
  DIR* Listing = opendir("/proc/self/fd");
  if (!Listing) return "?";
  std::vector<int> Descriptors;
  while (const dirent* Entry = readdir(Listing)) {
    if (Entry->d_name[0] == '.') continue;
    const int Descriptor = std::atoi(Entry->d_name);
    if (Descriptor != dirfd(Listing)) Descriptors.push_back(Descriptor);
  }
  closedir(Listing);
  std::sort(Descriptors.begin(), Descriptors.end());
  std::string Out;
  for (const int Descriptor : Descriptors) {
    if (!Out.empty()) Out += ' ';
    Out += std::to_string(Descriptor);
  }
  return Out;
}

}  // namespace

int main(int argc, char** argv) {
  // Listed first, before this program opens anything of its own.
  const std::string Descriptors = OpenDescriptors();
  const char* LogPath = std::getenv("DOOR_RECORDER_LOG");
  if (!LogPath) return 2;

  std::string Line = "argv=";
  for (int i = 0; i < argc; ++i) {
    if (i > 0) Line += ' ';
    Line += Quoted(argv[i]);
  }
  char* Folder = getcwd(nullptr, 0);
  Line += "; cwd=" + (Folder ? Quoted(Folder) : std::string("?"));
  std::free(Folder);
  Line += "; fds=" + Descriptors + "\n";

  std::FILE* Log = std::fopen(LogPath, "a");
  if (!Log) return 1;
  const bool Written = std::fputs(Line.c_str(), Log) >= 0;
  return std::fclose(Log) == 0 && Written ? 0 : 1;
}
