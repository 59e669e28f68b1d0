#include "engine/music.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/platform/midi_file.h"
#include "tests/support/platform/mixer_probe.h"

namespace {

struct MusicCase {
  const char* Name;
  uint8_t Enabled;
  bool Loop;
  bool Plays;
  int Passes;  // heard before the tune ends or, looping, at least
};

void PrintTo(const MusicCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MusicTest : public EngineTest, public ::testing::WithParamInterface<MusicCase> {
 protected:
  void TearDown() override {
    // MusicEnabled is a global that outlives the fixture, so the Off case would otherwise silence
    // tests that follow.
    MusicEnabled = 1;
    EngineTest::TearDown();
  }
};

TEST_P(MusicTest, PlaysTheTuneOnlyWithMusicOnAndLoopsItWhenAsked) {
  const MusicCase& Case = GetParam();
  WriteShortTune("snorltandry.mid");
  MusicEnabled = Case.Enabled;
  MixerOutputProbe Probe;
  ::testing::internal::CaptureStderr();
  Engine->PlayMusic("snorltandry.mid", Case.Loop);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  if (Case.Plays && Case.Loop) {
    ASSERT_TRUE(WaitForMixer([&] { return Probe.Bursts() >= Case.Passes; }, 20))
        << "the tune never began again";
  } else {
    // The tune lasts a second: one that repeated would have begun twice more by
    // then. Its start waits for the soundfont, which a loaded machine may take
    // seconds to read; silence is heard out for as long.
    if (Case.Plays) {
      ASSERT_TRUE(WaitToHearFramesAfterTheFirstSound(Probe, OutputRate * 5 / 2, 20));
    } else {
      ASSERT_TRUE(WaitForMixer([&] { return Probe.Frames() >= 3 * OutputRate; }, 20));
    }
    EXPECT_EQ(Probe.Bursts(), Case.Passes);
  }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicTest,
                         ::testing::Values(MusicCase{"OnLooping", 1, true, true, 2},
                                           MusicCase{"OnOnce", 1, false, true, 1},
                                           MusicCase{"OnAnyNonZeroByte", 2, true, true, 1},
                                           MusicCase{"Off", 0, true, false, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
