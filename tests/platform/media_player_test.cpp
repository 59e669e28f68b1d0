#include "platform/media_player.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "tests/support/midi_file.h"
#include "tests/support/mixer_probe.h"
#include "tests/support/temp_dir.h"

namespace {

// The audio output as the engine opens it, then the player, in a temporary
// folder holding the tune "tune.mid".
class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InFolder = std::make_unique<ScopedChdir>(Folder.Path());
    WriteShortTune("tune.mid");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }

  void Start(bool OpenAudio = true) {
    if (OpenAudio) {
      ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_U8, 2, 1024), 0) << Mix_GetError();
    }
    InitMediaPlayer();
  }

  void TearDown() override {
    FreeMediaPlayer();
    while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
    SDL_Quit();
    InFolder.reset();
  }

  TempDir Folder;

 private:
  std::unique_ptr<ScopedChdir> InFolder;
};

struct RepeatCase {
  const char* Name;
  bool Repeat;
};

void PrintTo(const RepeatCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MediaPlayerRepeatTest : public MediaPlayerTest,
                              public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(MediaPlayerRepeatTest, PlaysInTheBackgroundAndRepeatsOnlyWhenAsked) {
  Start();
  MixerOutputProbe Probe;
  PlayMidi("tune.mid");
  LoopMidi(GetParam().Repeat);
  EXPECT_TRUE(Mix_PlayingMusic());
  if (GetParam().Repeat) {
    ASSERT_TRUE(WaitForMixer([&] { return Probe.Bursts() >= 2; }, 20))
        << "the tune never began again";
    EXPECT_TRUE(Mix_PlayingMusic());
    FreeMediaPlayer();
    EXPECT_FALSE(Mix_PlayingMusic());
  } else {
    ASSERT_TRUE(WaitForMixer([] { return !Mix_PlayingMusic(); }, 20)) << "the tune never ended";
    EXPECT_EQ(Probe.Bursts(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Loop, MediaPlayerRepeatTest,
                         ::testing::Values(RepeatCase{"Repeat", true}, RepeatCase{"Once", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct FailureCase {
  const char* Name;
  const char* FileName;
  bool AudioOpen;
};

void PrintTo(const FailureCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MediaPlayerFailureTest : public MediaPlayerTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MediaPlayerFailureTest, StaysSilentAndSaysSoOnceNamingTheFile) {
  Start(GetParam().AudioOpen);
  ::testing::internal::CaptureStderr();
  PlayMidi(GetParam().FileName);
  LoopMidi(true);
  const std::string Message = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(std::count(Message.begin(), Message.end(), '\n'), 1) << Message;
  EXPECT_NE(Message.find(GetParam().FileName), std::string::npos) << Message;
}

INSTANTIATE_TEST_SUITE_P(Tune, MediaPlayerFailureTest,
                         ::testing::Values(FailureCase{"MissingFile", "missing.mid", true},
                                           FailureCase{"AudioClosed", "tune.mid", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
