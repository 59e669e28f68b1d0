#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fast_paths.h"
#include "engine/music.h"
#include "game/main_loop/game_state.h"
#include "game/records/settings.h"
#include "tests/support/game/game_folder.h"
#include "tests/support/game/game_globals.h"
#include "tests/support/game/headless_game.h"
#include "tests/support/x11/shown_pixels.h"

namespace {

// The game as the test program's X server, of 24 bits, shows it: the logo, then a game without
// keys, in which the player walks the building, meets the enemies and falls. Every eighth pass
// the window's pixels are read back from the server.
constexpr int BuildingPasses = 400;
constexpr int PassesApart = 8;

struct TShown {
  int Pass;
  std::size_t Hash;
};

std::vector<TShown> ShownGame(TSettings Choices, bool Fast) {
  GameFolder Folder(SNORL_PROGRAM_DIR, Choices, 20);
  ResetGameGlobals();
  Settings = Choices;
  MusicEnabled = 0;
  FastPathsOn = Fast;
  StartHeadlessGame();
  std::vector<TShown> Shown;
  int BuildingLeft = BuildingPasses;
  for (int Pass = 1; BuildingLeft > 0; ++Pass) {
    // The introduction would wait for the space bar: a game starts at once instead.
    if (GameState == gsIntro) GameState = gsNewGame;
    if (GameState == gsNewGame || BuildingLeft < BuildingPasses) --BuildingLeft;
    RunPass();
    if (Pass % PassesApart != 0) continue;
    const std::vector<uint32_t> Pixels = ShownPixels();
    const std::string_view Bytes(reinterpret_cast<const char*>(Pixels.data()),
                                 Pixels.size() * sizeof(uint32_t));
    Shown.push_back({Pass, Pixels.empty() ? 0 : std::hash<std::string_view>{}(Bytes)});
  }
  ResetGameGlobals();
  return Shown;
}

struct TMode {
  const char* Name;
  TSettings Choices;
};

const TMode Modes[] = {
    {"window_16", {0, 16, 0}},
    {"full_screen_16", {1, 16, 0}},
    {"window_8", {0, 8, 0}},
    {"full_screen_8", {1, 8, 0}},
};

class ShownFramesTest : public ::testing::TestWithParam<TMode> {};

TEST_P(ShownFramesTest, TheServerShowsEveryFrameAsWithSdlsOwnWays) {
  const TMode& Mode = GetParam();
  const std::vector<TShown> Sdls = ShownGame(Mode.Choices, false);
  const std::vector<TShown> Ours = ShownGame(Mode.Choices, true);
  ASSERT_EQ(Ours.size(), Sdls.size());
  for (std::size_t Index = 0; Index < Ours.size(); ++Index) {
    ASSERT_NE(Sdls[Index].Hash, 0u) << "nothing read back at pass " << Sdls[Index].Pass;
    ASSERT_EQ(Ours[Index].Hash, Sdls[Index].Hash)
        << "the server shows another picture at pass " << Ours[Index].Pass;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ShownFramesTest, ::testing::ValuesIn(Modes),
                         [](const ::testing::TestParamInfo<TMode>& Info) {
                           return std::string(Info.param.Name);
                         });

}  // namespace
