// Building a building from level files of many lengths, and the player's three collision searches
// in one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_screen.h"
#include "data/level_file.h"
#include "engine/sprite_engine.h"
#include "game/building/building.h"
#include "game/building/level_file.h"
#include "platform/tick_count.h"
#include "tests/support/platform/temp_dir.h"

namespace {

// A folder whose snorl.dat holds Count lines, the build's own level file's lines over and over,
// beside the build's pictures; the current folder while the object lives.
class TLongLevelFolder {
 public:
  explicit TLongLevelFolder(int64_t Count) : InFolder(Filled(Folder.Path(), Count)) {}

 private:
  static const std::filesystem::path& Filled(const std::filesystem::path& Path, int64_t Count) {
    const std::vector<std::string> Lines = CutIntoLines(ReadFileBytes(LevelFileName));
    std::string Bytes;
    for (int64_t k = 0; k < Count; ++k) {
      Bytes += Lines[static_cast<std::size_t>(k) % Lines.size()] + "\r\n";
    }
    WriteFileBytes((Path / LevelFileName).string(), Bytes);
    std::filesystem::create_directory_symlink(std::filesystem::absolute("gamedata"),
                                              Path / "gamedata");
    return Path;
  }

  TempDir Folder;
  ScopedChdir InFolder;
};

// Reading, cutting and shuffling the level file and making the building's sprites, with the
// real tick count, as the player gets it.
void BM_BuildLevel(benchmark::State& State) {
  TBenchScreen Window(16, false);
  TLongLevelFolder Level(State.range(0));
  SetTickSource({});
  for (auto _ : State) BuildLevel();
}
BENCHMARK(BM_BuildLevel)->Arg(18)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
