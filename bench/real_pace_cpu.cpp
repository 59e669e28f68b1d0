// The CPU time the game takes at its real pace: the real main loop with its sleeps, in a copy of
// the build's program folder. The space bar is down when the introduction comes, so a game
// starts; then, with no keys, the player walks the building until its lives are gone. After the
// logo, 20 seconds are measured, all the process's threads together (SDL's audio thread and,
// with music, the tune's synthesis among them). Run by hand:
//   real_pace_cpu [music]
// runs every mode in turn, each in a process of its own: a real window on a 24-bit X server
// (an Xvfb of its own) first, then SDL's dummy driver; a 320 by 256 window and the 640 by 480
// full screen, each at 16 and at 8 bits; each with the engine's fast paths, then with SDL's own
// blits and flips alone.
//   real_pace_cpu [music] [sdl] x11|dummy window|fullscreen 16|8
// runs one of them; x11 takes the display from DISPLAY.

#include <SDL/SDL.h>
#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/fast_paths.h"
#include "engine/music.h"
#include "game/building/level_file.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/init_game.h"
#include "game/records/settings.h"
#include "tests/support/game/game_folder.h"
#include "tests/support/x11/x_server.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// The logo's 613 frames at about 95 a second, and some more.
constexpr std::chrono::seconds LogoTime{8};
constexpr std::chrono::seconds MeasuredTime{20};

struct TMode {
  bool X11 = false;
  bool FullScreen = false;
  uint8_t Depth = 16;
  bool Music = false;
  bool FastPaths = true;
};

// The CPU time each of the process's threads has run so far, by thread id: the scheduler's own
// nanosecond count. Every share is a sum of these counts' growth, so none can come out below 0
// (the kernel's clock-tick counts of a thread and the process's precise total, set against each
// other, could).
std::map<long, double> ThreadCpuSeconds() {
  std::map<long, double> Seconds;
  DIR* Tasks = opendir("/proc/self/task");
  if (!Tasks) return Seconds;
  while (const dirent* Task = readdir(Tasks)) {
    if (Task->d_name[0] == '.') continue;
    std::ifstream Stat(std::string("/proc/self/task/") + Task->d_name + "/schedstat");
    double Nanoseconds = 0;
    if (Stat >> Nanoseconds) Seconds[std::atol(Task->d_name)] = Nanoseconds / 1e9;
  }
  closedir(Tasks);
  return Seconds;
}

std::string ModeName(const TMode& Mode) {
  return std::string(Mode.X11 ? "X window on a 24-bit X server" : "dummy driver") + ", " +
         (Mode.FullScreen ? "full screen 640x480" : "window 320x256") + " at " +
         std::to_string(Mode.Depth) + " bits, music " + (Mode.Music ? "on" : "off") +
         (Mode.FastPaths ? "" : ", SDL's own blits and flips");
}

// Runs a program without a shell and waits for it; false when it cannot run or fails.
bool Run(std::vector<std::string> Args) {
  std::vector<char*> Argv;
  for (std::string& Arg : Args) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  pid_t Pid = -1;
  const int Failed = posix_spawnp(&Pid, Argv[0], nullptr, nullptr, Argv.data(), environ);
  if (Failed != 0) {
    std::fprintf(stderr, "real_pace_cpu: cannot start %s: %s\n", Argv[0], std::strerror(Failed));
    return false;
  }
  int Status = 0;
  while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// On an X server the game's window takes SDL's key states from the server when it gets the
// focus, so the space bar goes down there, through XTEST as a keyboard's does, once the
// introduction shows; held for some frames, and let go before the player reaches a door.
bool PressSpaceOnTheXServer() {
  constexpr std::chrono::milliseconds AfterTheLogo{7000};
  constexpr std::chrono::milliseconds Held{100};
  std::this_thread::sleep_for(AfterTheLogo);
  const bool Down = Run({"xdotool", "keydown", "space"});
  std::this_thread::sleep_for(Held);
  return Run({"xdotool", "keyup", "space"}) && Down;
}

void Quit() {
  SDL_Event Event{};
  Event.type = SDL_QUIT;
  SDL_PushEvent(&Event);
}

// On its own thread: measures, reports, then asks the game to quit as the window's close does.
// A thread that ends while measured is left out; the game's threads live to its end.
void Measure(const TMode& Mode) {
  const TClock::time_point Begun = TClock::now();
  if (Mode.X11 && !PressSpaceOnTheXServer()) {
    std::fprintf(stderr,
                 "real_pace_cpu: xdotool could not press the space bar: no game to measure\n");
    Quit();
    return;
  }
  std::this_thread::sleep_until(Begun + LogoTime);
  const std::map<long, double> Start = ThreadCpuSeconds();
  const TClock::time_point WallStart = TClock::now();
  std::this_thread::sleep_for(MeasuredTime);
  const std::map<long, double> End = ThreadCpuSeconds();
  const double Wall = std::chrono::duration<double>(TClock::now() - WallStart).count();
  double Main = 0;
  double Others = 0;
  for (const auto& [Thread, Seconds] : End) {
    const auto Before = Start.find(Thread);
    const double Used = Seconds - (Before == Start.end() ? 0 : Before->second);
    (Thread == getpid() ? Main : Others) += Used;
  }
  std::printf(
      "real pace, %s: %.2f s of CPU in %.2f s, %.2f%% of one core "
      "(the game loop's thread %.2f%%, the other threads %.2f%%)\n",
      ModeName(Mode).c_str(), Main + Others, Wall, 100 * (Main + Others) / Wall, 100 * Main / Wall,
      100 * Others / Wall);
  std::fflush(stdout);
  Quit();
}

[[noreturn]] void RunGame(const TMode& Mode) {
  setenv("SDL_VIDEODRIVER", Mode.X11 ? "x11" : "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Static, so that the folder goes at the exit that QuitGame makes.
  static GameFolder Folder(SNORL_PROGRAM_DIR,
                           TSettings{static_cast<uint8_t>(Mode.FullScreen), Mode.Depth,
                                     static_cast<uint8_t>(Mode.Music)},
                           static_cast<int>(LinesPerBuilding));
  MusicEnabled = Mode.Music;
  FastPathsOn = Mode.FastPaths;
  InitGame();
  if (!Mode.X11) SDL_GetKeyState(nullptr)[SDLK_SPACE] = 1;
  std::thread(Measure, Mode).detach();
  MainLoop();
}

// Runs this program again for one mode and waits for it.
bool RunMode(const TMode& Mode) {
  std::vector<std::string> Args = {"/proc/self/exe"};
  if (Mode.Music) Args.emplace_back("music");
  if (!Mode.FastPaths) Args.emplace_back("sdl");
  Args.emplace_back(Mode.X11 ? "x11" : "dummy");
  Args.emplace_back(Mode.FullScreen ? "fullscreen" : "window");
  Args.emplace_back(std::to_string(Mode.Depth));
  if (Run(Args)) return true;
  std::fprintf(stderr, "real_pace_cpu: %s failed\n", ModeName(Mode).c_str());
  return false;
}

bool RunEveryMode(bool Music) {
  bool AllRan = true;
  for (const bool X11 : {true, false}) {
    // The X server lives while its modes run, and goes before the dummy driver's.
    std::unique_ptr<XServer> Server;
    if (X11) {
      Server = std::make_unique<XServer>();
      setenv("DISPLAY", Server->Display().c_str(), 1);
    }
    for (const bool FullScreen : {false, true}) {
      for (const uint8_t Depth : {16, 8}) {
        for (const bool FastPaths : {true, false}) {
          AllRan &= RunMode(TMode{X11, FullScreen, Depth, Music, FastPaths});
        }
      }
    }
  }
  return AllRan;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> Args(argv + 1, argv + argc);
  TMode Mode;
  if (!Args.empty() && Args.front() == "music") {
    Mode.Music = true;
    Args.erase(Args.begin());
  }
  if (!Args.empty() && Args.front() == "sdl") {
    Mode.FastPaths = false;
    Args.erase(Args.begin());
  }
  if (Args.empty() && Mode.FastPaths) return RunEveryMode(Mode.Music) ? 0 : 1;
  if (Args.size() != 3 || (Args[0] != "x11" && Args[0] != "dummy") ||
      (Args[1] != "window" && Args[1] != "fullscreen") || (Args[2] != "16" && Args[2] != "8")) {
    std::fprintf(stderr, "usage: real_pace_cpu [music] [[sdl] x11|dummy window|fullscreen 16|8]\n");
    return 2;
  }
  Mode.X11 = Args[0] == "x11";
  Mode.FullScreen = Args[1] == "fullscreen";
  Mode.Depth = static_cast<uint8_t>(std::stoi(Args[2]));
  RunGame(Mode);
}
