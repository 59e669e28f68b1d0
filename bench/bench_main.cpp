#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // No window and no sound card: SDL's dummy drivers, set before SDL starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
