// The CPU time the game takes at its real pace: the real main loop with its sleeps, headless, in
// a copy of the build's program folder. The space bar is down when the introduction comes, so
// a game starts; then, with no keys, the player walks the building until its lives are gone.
// After the logo, 20 seconds are measured, all the process's threads together (SDL's audio
// thread and, with music, the tune's synthesis among them). Run by hand:
//   real_pace_cpu [music]

#include <SDL/SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "engine/music.h"
#include "game/building/level_file.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/init_game.h"
#include "game/records/settings.h"
#include "tests/support/game/game_folder.h"

namespace {

using TClock = std::chrono::steady_clock;

// The logo's 613 frames at about 95 a second, and some more.
constexpr std::chrono::seconds LogoTime{8};
constexpr std::chrono::seconds MeasuredTime{20};

// All the process's threads.
double CpuSeconds() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  const auto Seconds = [](const timeval& T) { return T.tv_sec + T.tv_usec / 1e6; };
  return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

// The main thread alone, where the game loop runs: its user and system time in
// /proc/self/task/<pid>/stat, in clock ticks.
double MainThreadCpuSeconds() {
  std::ifstream Stat("/proc/self/task/" + std::to_string(getpid()) + "/stat");
  std::string Text((std::istreambuf_iterator<char>(Stat)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which ends at the last ')': state is field 3.
  std::istringstream Fields(Text.substr(Text.rfind(')') + 2));
  std::string Field;
  double Ticks = 0;
  for (int Number = 3; Number <= 15 && Fields >> Field; ++Number) {
    if (Number == 14 || Number == 15) Ticks += std::stod(Field);
  }
  return Ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// On its own thread: measures, reports, then asks the game to quit as the window's close does.
void Measure(bool Music) {
  std::this_thread::sleep_for(LogoTime);
  const double CpuStart = CpuSeconds();
  const double MainStart = MainThreadCpuSeconds();
  const TClock::time_point WallStart = TClock::now();
  std::this_thread::sleep_for(MeasuredTime);
  const double Cpu = CpuSeconds() - CpuStart;
  const double Main = MainThreadCpuSeconds() - MainStart;
  const double Wall = std::chrono::duration<double>(TClock::now() - WallStart).count();
  std::printf(
      "real pace, window at 16 bits, music %s: %.2f s of CPU in %.2f s, %.2f%% of one core "
      "(the game loop's thread %.2f%%, the other threads %.2f%%)\n",
      Music ? "on" : "off", Cpu, Wall, 100 * Cpu / Wall, 100 * Main / Wall,
      100 * (Cpu - Main) / Wall);
  std::fflush(stdout);
  SDL_Event Quit{};
  Quit.type = SDL_QUIT;
  SDL_PushEvent(&Quit);
}

}  // namespace

int main(int argc, char** argv) {
  const bool Music = argc > 1 && std::strcmp(argv[1], "music") == 0;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Static, so that the folder goes at the exit that QuitGame makes.
  static GameFolder Folder(SNORL_PROGRAM_DIR, TSettings{0, 16, static_cast<uint8_t>(Music)},
                           static_cast<int>(LinesPerBuilding));
  MusicEnabled = Music;
  InitGame();
  SDL_GetKeyState(nullptr)[SDLK_SPACE] = 1;
  std::thread(Measure, Music).detach();
  MainLoop();
}
