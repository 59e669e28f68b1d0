// save_as_player: saves the settings or the best score as a player would, for the tests of saves
// in folders and files that belong to others (support/save_as_player.h).
//   save_as_player <uid> <gid> <folder> setting.dat|hiscore1.dat
// Run by root, it first becomes the user uid with the one group gid; otherwise it stays who it is
// and uid and gid must be its own. Exit status: 0 saved, 1 not saved, 2 it could not start.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/records/hi_score.h"
#include "game/records/settings.h"

namespace {

constexpr int Saved = 0;
constexpr int NotSaved = 1;
constexpr int CannotStart = 2;

bool BecomePlayer(uid_t User, gid_t Group) {
  if (geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(Group) != 0 || setuid(User) != 0) return false;
  }
  return getuid() == User && geteuid() == User && getgid() == Group && getegid() == Group;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return CannotStart;
  const auto User = static_cast<uid_t>(std::strtoul(argv[1], nullptr, 10));
  const auto Group = static_cast<gid_t>(std::strtoul(argv[2], nullptr, 10));
  if (!BecomePlayer(User, Group)) {
    std::perror("save_as_player: cannot become the player");
    return CannotStart;
  }
  if (chdir(argv[3]) != 0) {
    std::perror("save_as_player: cannot enter the folder");
    return CannotStart;
  }
  umask(022);
  const std::string FileName = argv[4];
  Settings = {1, 8, 0};
  HiScore = 10000;
  if (FileName == SettingsFileName) return SaveSettings() ? Saved : NotSaved;
  if (FileName == HiScoreFileName) return SaveHiScore() ? Saved : NotSaved;
  return CannotStart;
}
