/*
 * Replays each script twice in each mode, once with the fast paths off and once with them on, and
 * compares the two runs pass by pass. Replay hands ReplayScript a callback that takes a TPassLook
 * after each pass, while the surfaces still hold that pass's picture. SDL's own drawing is the
 * reference, so no stored pictures are needed. Keeping hashes in place of pixels lets a whole run
 * stay in memory.
 */
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/records/settings.h"
#include "tests/replay/key_script.h"
#include "tests/replay/replay_run.h"

namespace {

// Every pass of every key script, replayed in each mode with the engine's fast paths and with
// SDL's own, must leave the screen, the background buffer and every sprite's last rectangle
// byte for byte the same. The pictures are compared by a hash of their pixels a pass.

const char* const ScriptNames[] = {"walk_the_floor", "ride_down", "game_over"};

// Name becomes part of a test's name, so it may hold only letters, digits and underscores.
struct TMode {
  const char* Name;
  uint8_t FullScreen;
  uint8_t Depth;
};

// The test parameters are pointers into this array, which lasts as long as the program.
const TMode Modes[] = {
    {"window_16", 0, 16},
    {"window_8", 0, 8},
    {"full_screen_16", 1, 16},
    {"full_screen_8", 1, 8},
};

// Gives 0 for no surface. The value serves to compare pictures within one process, as std::hash
// need not give the same result in another.
std::size_t PixelHash(const SDL_Surface* Surface) {
  if (!Surface) return 0;
  // Starting from the size tells apart pictures with equal bytes but other shapes: 320 by 256
  // gives 320 * 65536 + 256 = 20971776.
  std::size_t Hash = std::hash<int>{}(Surface->w * 65536 + Surface->h);
  // Pitch may be longer than the row's pixels; hashing the padding could report a difference
  // nobody sees.
  const auto RowBytes = static_cast<std::size_t>(Surface->w * Surface->format->BytesPerPixel);
  for (int Row = 0; Row < Surface->h; ++Row) {
    const std::string_view Bytes(static_cast<const char*>(Surface->pixels) + Row * Surface->pitch,
                                 RowBytes);
    // The multiplication comes before the exclusive or, so the order of the rows counts and two
    // swapped rows change the hash.
    Hash = Hash * 1099511628211u ^ std::hash<std::string_view>{}(Bytes);
  }
  return Hash;
}

// What one pass left: the pictures' hashes, and each sprite's ID and last rectangle in list order.
struct TPassLook {
  std::size_t Screen = 0;
  std::size_t Buffer = 0;
  std::string Rects;
};

TPassLook LookAfterPass() {
  TPassLook Look{PixelHash(Screen), PixelHash(BackBuffer.get()), {}};
  for (int32_t Index = 0; Index < Engine->Count; ++Index) {
    const TSprite* Sprite = Engine->List->GetSprite(Index);
    const SDL_Rect& R = Sprite->LastRect;
    // A rectangle at 10,20 of 32 by 48 adds the ID and then "10,20 32x48; ".
    Look.Rects += Sprite->ID + " " + std::to_string(R.x) + "," + std::to_string(R.y) + " " +
                  std::to_string(R.w) + "x" + std::to_string(R.h) + "; ";
  }
  return Look;
}

std::vector<TPassLook> Replay(const TKeyScript& Script, const TMode& Mode, bool Fast) {
  std::vector<TPassLook> Looks;
  // The pass number is not needed: passes come in order from 1, so pass 1 is at index 0.
  ReplayScript(Script, TSettings{Mode.FullScreen, Mode.Depth, 0}, Fast,
               [&](int) { Looks.push_back(LookAfterPass()); });
  return Looks;
}

class FastPathsReplayTest : public ::testing::TestWithParam<std::tuple<const char*, const TMode*>> {
};

TEST_P(FastPathsReplayTest, EveryPassDrawsAsSdlDraws) {
  const std::string Name = std::get<0>(GetParam());
  const TMode& Mode = *std::get<1>(GetParam());
  const TKeyScript Script = ReadKeyScript(ReplayFile(Name + ".keys"));
  const std::vector<TPassLook> Sdls = Replay(Script, Mode, false);
  const std::vector<TPassLook> Ours = Replay(Script, Mode, true);
  // The loop indexes both lists by the same pass, so their lengths must match first.
  ASSERT_EQ(Ours.size(), Sdls.size());
  for (std::size_t Pass = 0; Pass < Ours.size(); ++Pass) {
    const std::string Where = Name + ".keys, " + Mode.Name + ", pass " + std::to_string(Pass + 1);
    // The rectangles come first because their text shows which sprite differs, while a hash shows
    // only that something does. The first difference ends the test.
    ASSERT_EQ(Ours[Pass].Rects, Sdls[Pass].Rects) << Where;
    ASSERT_EQ(Ours[Pass].Screen, Sdls[Pass].Screen) << Where << ": the screen differs";
    ASSERT_EQ(Ours[Pass].Buffer, Sdls[Pass].Buffer) << Where << ": the background buffer differs";
  }
}

// Three scripts in four modes make twelve tests.
INSTANTIATE_TEST_SUITE_P(ScriptsAndModes, FastPathsReplayTest,
                         ::testing::Combine(::testing::ValuesIn(ScriptNames),
                                            ::testing::Values(&Modes[0], &Modes[1], &Modes[2],
                                                              &Modes[3])),
                         [](const ::testing::TestParamInfo<FastPathsReplayTest::ParamType>& Info) {
                           // For example "ride_down_window_8".
                           return std::string(std::get<0>(Info.param)) + "_" +
                                  std::get<1>(Info.param)->Name;
                         });

}  // namespace
