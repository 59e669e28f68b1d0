// One engine frame of each screen, beside the memory-copy floor of that frame.

#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_runner.h"
#include "engine/sprite_engine.h"
#include "game/building/building.h"
#include "game/main_loop/game_state.h"
#include "game/screens/intro_screen.h"
#include "game/screens/logo.h"
#include "game/screens/logo_screen.h"

namespace {

void Frame() { Engine->Update(); }

// The building as the game plays it without keys: the player walks, scrolls the building, meets
// the enemies and falls; after game over a new game starts, outside the timing.
void BuildingFrame(benchmark::State& State, int Depth, bool FullScreen, bool FastPaths) {
  TBenchScreen Game(Depth, FullScreen, FastPaths);
  if (FullScreen) {
    // The logo screen's first frame draws the full-screen frame and sets the clip area.
    ShowLogoScreen();
    Engine->Update();
  }
  StartNewGame();
  RunFrames(State, Frame, [] {
    if (GameState != gsRunning) StartNewGame();
  });
}

// Each beside the same with SDL's own blits alone (sdl).
BENCHMARK_CAPTURE(BuildingFrame, window_16, 16, false, true)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, window_16_sdl, 16, false, false)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, window_8, 8, false, true)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, window_8_sdl, 8, false, false)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, full_screen_16, 16, true, true)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, full_screen_16_sdl, 16, true, false)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, full_screen_8, 8, true, true)->UseManualTime();
BENCHMARK_CAPTURE(BuildingFrame, full_screen_8_sdl, 8, true, false)->UseManualTime();

void IntroFrame(benchmark::State& State, bool FastPaths) {
  TBenchScreen Window(16, false, FastPaths);
  ShowIntroScreen();
  RunFrames(State, Frame);
}
BENCHMARK_CAPTURE(IntroFrame, window_16, true)->UseManualTime();
BENCHMARK_CAPTURE(IntroFrame, window_16_sdl, false)->UseManualTime();

// Frames 551 to 600 of the logo, over and over: the logo blended onto the backdrop.
void LogoFadeFrame(benchmark::State& State, bool FastPaths) {
  constexpr int32_t FadeStart = 550;
  constexpr int32_t FadeEnd = 600;
  TBenchScreen Window(16, false, FastPaths);
  ShowLogoScreen();
  auto* Logo = static_cast<TLogo*>(Engine->List->GetSprite(0));
  while (Logo->Tick < FadeStart) Engine->Update();
  RunFrames(State, Frame, [Logo] {
    if (Logo->Tick < FadeEnd) return;
    Logo->Tick = FadeStart;
    Logo->FadeLevel = 0;
  });
}
BENCHMARK_CAPTURE(LogoFadeFrame, window_16, true)->UseManualTime();
BENCHMARK_CAPTURE(LogoFadeFrame, window_16_sdl, false)->UseManualTime();

}  // namespace
