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
void BuildingFrames(benchmark::State& State, int Depth, bool FullScreen) {
  TBenchScreen Game(Depth, FullScreen);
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

void BM_BuildingFrame_Window16(benchmark::State& State) { BuildingFrames(State, 16, false); }
BENCHMARK(BM_BuildingFrame_Window16)->UseManualTime();

void BM_BuildingFrame_Window8(benchmark::State& State) { BuildingFrames(State, 8, false); }
BENCHMARK(BM_BuildingFrame_Window8)->UseManualTime();

void BM_BuildingFrame_FullScreen16(benchmark::State& State) { BuildingFrames(State, 16, true); }
BENCHMARK(BM_BuildingFrame_FullScreen16)->UseManualTime();

void BM_BuildingFrame_FullScreen8(benchmark::State& State) { BuildingFrames(State, 8, true); }
BENCHMARK(BM_BuildingFrame_FullScreen8)->UseManualTime();

void BM_IntroFrame(benchmark::State& State) {
  TBenchScreen Window(16, false);
  ShowIntroScreen();
  RunFrames(State, Frame);
}
BENCHMARK(BM_IntroFrame)->UseManualTime();

// Frames 551 to 600 of the logo, over and over: the logo blended onto the backdrop.
void BM_LogoFadeFrame(benchmark::State& State) {
  constexpr int32_t FadeStart = 550;
  constexpr int32_t FadeEnd = 600;
  TBenchScreen Window(16, false);
  ShowLogoScreen();
  auto* Logo = static_cast<TLogo*>(Engine->List->GetSprite(0));
  while (Logo->Tick < FadeStart) Engine->Update();
  RunFrames(State, Frame, [Logo] {
    if (Logo->Tick < FadeEnd) return;
    Logo->Tick = FadeStart;
    Logo->FadeLevel = 0;
  });
}
BENCHMARK(BM_LogoFadeFrame)->UseManualTime();

}  // namespace
