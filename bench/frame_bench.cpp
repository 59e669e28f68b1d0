// One engine frame of each screen, beside the memory-copy floor of that frame.

#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_runner.h"
#include "engine/sprite_engine.h"
#include "game/intro_screen.h"
#include "game/logo.h"
#include "game/logo_screen.h"

namespace {

void Frame() { Engine->Update(); }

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
