// Loading the largest bank, the 640 by 480 full-screen frame.

#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "engine/sprite.h"
#include "game/screens/background640x480.h"

namespace {

void BM_LoadBank_BackgroundGame(benchmark::State& State) {
  TBenchScreen Window(16, false);
  Tbackground640x480 Sprite;
  for (auto _ : State) Sprite.LoadBank(Sprite.FileName);
  // The bytes of one load are the pitch times the height, so any padding at the row ends counts
  // too. The surface is read after the loop, once the last load is done.
  State.SetBytesProcessed(State.iterations() * Sprite.BankSurface->pitch * Sprite.BankSurface->h);
}
BENCHMARK(BM_LoadBank_BackgroundGame)->Unit(benchmark::kMicrosecond);

}  // namespace
