#include "game/building/level_file_problem.h"

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "game/main_loop/game_state.h"
#include "game/main_loop/screen_handover.h"
#include "game/screens/background640x480.h"
#include "platform/message_box.h"

std::string LevelFileProblem(const TLevelFile& Level, const std::string& FileName) {
  if (!Level.Reason.empty()) return FileName + ": " + Level.Reason;
  const std::size_t Count = Level.Lines.size();
  return FileName + " holds " + std::to_string(Count) + (Count == 1 ? " line" : " lines") +
         "; a building needs " + std::to_string(LinesPerBuilding);
}

void ReportLevelFileProblem(const std::string& Problem) {
  std::fprintf(stderr, "snorl-wumple: %s\n", Problem.c_str());
  // A grabbed keyboard and pointer, or a full screen over it, would keep the
  // user from ever closing the box.
  RunWithScreenHandedOver([&Problem] { ShowMessage(Problem); }, TWindowReturn::Kept);
  if (VideoFlags != 0) {
    // Drawn now: the next screen clears every sprite before any could move.
    Tbackground640x480 Border;
    Border.Move();
  }
}
