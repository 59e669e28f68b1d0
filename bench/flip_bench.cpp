// The game's screen with a building drawn on it put on the display (PresentScreen), on a real X
// server at 24 bits (an Xvfb of the benchmark's own, started by the first benchmark that wants
// it), where the screen is converted to the display's depth at every frame, beside the same
// under SDL's dummy driver, which presents nothing. Two frames of play are presented in turn.

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "bench/bench_screen.h"
#include "engine/sprite_engine.h"
#include "engine/window.h"
#include "game/building/building.h"
#include "game/screens/logo_screen.h"
#include "tests/support/x11/x_server.h"

namespace {

// Null when Xvfb cannot start; the server goes at the program's end.
const XServer* Server() {
  static const std::unique_ptr<XServer> Running = []() -> std::unique_ptr<XServer> {
    try {
      return std::make_unique<XServer>();
    } catch (const std::exception& Error) {
      std::fprintf(stderr, "flip_bench: %s\n", Error.what());
      return nullptr;
    }
  }();
  return Running.get();
}

// SDL reads its driver when it starts, in TBenchScreen; the dummy one is the benchmarks' own.
class TVideoDriver {
 public:
  explicit TVideoDriver(const char* Name) { setenv("SDL_VIDEODRIVER", Name, 1); }
  ~TVideoDriver() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  TVideoDriver(const TVideoDriver&) = delete;
  TVideoDriver& operator=(const TVideoDriver&) = delete;
};

constexpr int FramesApart = 100;

void Flip(benchmark::State& State, bool X11, int Depth, bool FullScreen, bool FastPaths) {
  if (X11) {
    const XServer* X = Server();
    if (!X) {
      State.SkipWithError("no X server: Xvfb did not start");
      return;
    }
    setenv("DISPLAY", X->Display().c_str(), 1);
  }
  TVideoDriver Driver(X11 ? "x11" : "dummy");
  TBenchScreen Game(Depth, FullScreen, FastPaths);
  if (FullScreen) {
    // The logo screen's first frame draws the full-screen frame and sets the clip area.
    ShowLogoScreen();
    Engine->Update();
  }
  StartNewGame();
  // Two frames of the building some way apart: presented in turn, each shows as much changed as
  // a frame of play does (the building has scrolled, the frame around it has not).
  std::vector<uint8_t> Frames[2];
  for (std::vector<uint8_t>& Frame : Frames) {
    for (int Step = 0; Step < FramesApart; ++Step) Engine->Update();
    const auto* Pixels = static_cast<const uint8_t*>(Screen->pixels);
    Frame.assign(Pixels, Pixels + Screen->pitch * Screen->h);
  }
  int Shown = 0;
  for (auto _ : State) {
    State.PauseTiming();
    Shown = 1 - Shown;
    std::memcpy(Screen->pixels, Frames[Shown].data(), Frames[Shown].size());
    State.ResumeTiming();
    PresentScreen();
  }
}

// On the X server each beside the same with SDL's own flip (sdl); the dummy driver presents
// nothing either way.
BENCHMARK_CAPTURE(Flip, x11_window_16, true, 16, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_window_16_sdl, true, 16, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_window_8, true, 8, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_window_8_sdl, true, 8, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_full_screen_16, true, 16, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_full_screen_16_sdl, true, 16, true, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_full_screen_8, true, 8, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, x11_full_screen_8_sdl, true, 8, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, dummy_window_16, false, 16, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, dummy_window_8, false, 8, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, dummy_full_screen_16, false, 16, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flip, dummy_full_screen_8, false, 8, true, true)->Unit(benchmark::kMicrosecond);

}  // namespace
