// Building a building, and the player's three collision searches in one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/bench_screen.h"
#include "engine/sprite_engine.h"
#include "game/building/building.h"

namespace {

void BM_BuildLevel(benchmark::State& State) {
  TBenchScreen Window(16, false);
  for (auto _ : State) BuildLevel();
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

TSprite* FirstOf(const std::string& ClassName) {
  for (int32_t i = 0; i < Engine->Count; ++i) {
    TSprite* Sprite = Engine->List->GetSprite(i);
    if (Sprite->ClassName() == ClassName) return Sprite;
  }
  return nullptr;
}

// The search as the player makes it: by class name, with the pixel test or not. Apart, the
// player stands where the building puts it, and every candidate fails the box test; on it, the
// player stands where the first candidate stands, so that the pixel test runs.
void Collide(benchmark::State& State, const std::string& ClassName, bool PixelPerfect, bool OnIt) {
  TBenchScreen Window(16, false);
  BuildLevel();
  TSprite* Player = FirstOf("TPlayerSprite");
  if (OnIt) {
    const TSprite* Candidate = FirstOf(ClassName);
    Player->X = Candidate->X;
    Player->Y = Candidate->Y;
  }
  bool Found = false;
  for (auto _ : State) {
    int32_t Index = 0;
    Found = Player->Collide(ClassName, PixelPerfect, Index);
    benchmark::DoNotOptimize(Index);
  }
  State.counters["found"] = Found;
}

BENCHMARK_CAPTURE(Collide, TAscensore_apart, "TAscensore", true, false);
BENCHMARK_CAPTURE(Collide, TAscensore_on_it, "TAscensore", true, true);
BENCHMARK_CAPTURE(Collide, TPorta_apart, "TPorta", false, false);
BENCHMARK_CAPTURE(Collide, TPorta_on_it, "TPorta", false, true);
BENCHMARK_CAPTURE(Collide, TEnemySprite_apart, "TEnemySprite", true, false);
BENCHMARK_CAPTURE(Collide, TEnemySprite_on_it, "TEnemySprite", true, true);

}  // namespace
