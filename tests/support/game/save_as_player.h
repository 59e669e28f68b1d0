#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>

// The path of save_as_player, a program built with the tests that saves the settings or the best
// score as a player who owns neither the program's folder nor, maybe, its files
// (support/save_as_player.cpp).
inline const std::string SaveAsPlayer = SAVE_AS_PLAYER;

// Who plays in those tests: nobody (65534, group 65534) when the tests run as root, who may give
// files to anyone and whose own saves no permission would stop; otherwise the tests' own user.
struct TPlayer {
  uid_t User;
  gid_t Group;
};

inline TPlayer ThePlayer() {
  constexpr uid_t Nobody = 65534;
  constexpr gid_t NoGroup = 65534;
  if (geteuid() == 0) return {Nobody, NoGroup};
  return {geteuid(), getegid()};
}
