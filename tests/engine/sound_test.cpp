/*
 * Plays wave files through the engine and checks the outcome in two ways: by asking SDL_mixer what
 * each channel holds, and by listening to the mixed output through MixerOutputProbe. Sounds are
 * loaded into numbered slots, and PlaySound puts a slot's sound on the channel that
 * Engine->Channel names, then moves that number on, from 7 back to 0. Several tests set
 * Engine->Channel themselves to know which channel comes next.
 */
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/platform/mixer_probe.h"
#include "tools/wave_writer/wave_writer.h"

namespace {

// Sounds long enough to be still playing whenever a test looks: the mixer
// plays in real time even on the dummy audio driver.
constexpr int SoundSeconds = 30;

class SoundTest : public EngineTest {
 protected:
  // A failed ASSERT_NE returns from this helper only; the calling test carries on.
  void LoadLongSound(int32_t Slot, const std::string& Name) {
    WriteWaveFile("gamedata/" + Name, SoundSeconds);
    Engine->LoadSound(Slot, "gamedata/" + Name);
    ASSERT_NE(Engine->Sounds[static_cast<std::size_t>(Slot)], nullptr) << Mix_GetError();
  }
};

TEST_F(SoundTest, EightSoundsInARowTakeChannelsZeroToSevenAndTheNinthTakesOverChannelZero) {
  LoadLongSound(0, "first.wav");
  LoadLongSound(1, "ninth.wav");
  // An argument of -1 asks for the number of channels without changing it.
  ASSERT_EQ(Mix_AllocateChannels(-1), 8);
  for (int Call = 0; Call < 8; ++Call) {
    Engine->PlaySound(0);
    EXPECT_TRUE(Mix_Playing(Call)) << "call " << Call;
    EXPECT_EQ(Mix_GetChunk(Call), Engine->Sounds[0].get()) << "call " << Call;
    // After call 7 this is 8 % 8, so the next sound goes back to channel 0.
    EXPECT_EQ(Engine->Channel, (Call + 1) % 8) << "call " << Call;
  }
  EXPECT_EQ(Engine->Channel, 0);

  // All eight channels are still busy here, so the ninth sound has to cut off the one on channel 0
  // and leave the other seven alone.
  Engine->PlaySound(1);
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_EQ(Mix_GetChunk(0), Engine->Sounds[1].get());
  for (int Channel = 1; Channel < 8; ++Channel) {
    EXPECT_EQ(Mix_GetChunk(Channel), Engine->Sounds[0].get()) << "channel " << Channel;
  }
  EXPECT_EQ(Engine->Channel, 1);
}

TEST_F(SoundTest, TheAudioOutputIsOpenedAsTheSoundsNeedIt) {
  int Rate = 0;
  Uint16 Format = 0;
  int Channels = 0;
  ASSERT_TRUE(Mix_QuerySpec(&Rate, &Format, &Channels)) << Mix_GetError();
  EXPECT_EQ(Rate, 22050);
  EXPECT_EQ(Format, AUDIO_U8);
  EXPECT_EQ(Channels, 2);
  // The mixing buffer: about 46 ms of sound a block.
  MixerOutputProbe Probe;
  // The wait is needed because the probe has no block size to tell until the mixer has delivered a
  // block.
  ASSERT_TRUE(WaitForMixer([&] { return Probe.BlockFrames() > 0; }, 20));
  EXPECT_EQ(Probe.BlockFrames(), 1024);
}

TEST_F(SoundTest, AnEffectPlaysOnceToItsEndAndNoMore) {
  // Loud in every sample: the output is loud for exactly the sound's length.
  const int64_t Length = OutputRate * 2 / 5;
  WriteWaveFile("gamedata/step.wav", SquareTone(static_cast<std::size_t>(Length)));
  Engine->LoadSound(3, "gamedata/step.wav");
  ASSERT_NE(Engine->Sounds[3], nullptr) << Mix_GetError();
  MixerOutputProbe Probe;
  // Fixes the channel the effect will take, which the last check of this test asks about.
  Engine->Channel = 6;
  Engine->PlaySound(3);
  // Listens a quarter of a second past the sound's end, long enough for a second pass to be heard.
  const int64_t After = Length + OutputRate / 4;
  ASSERT_TRUE(WaitToHearFramesAfterTheFirstSound(Probe, After, 20)) << "the sound was never heard";
  const int64_t First = Probe.FirstSoundFrame();
  EXPECT_EQ(Probe.LongestSilence(First, First + Length), 0) << "cut off before its end";
  EXPECT_EQ(Probe.LongestSilence(First + Length, First + After), After - Length)
      << "it played on after its end";
  EXPECT_FALSE(Mix_Playing(6));
}

TEST_F(SoundTest, SlotsWithoutASoundPlayNothing) {
  // Slot 0 holds a real sound so that a bad slot number falling back to it would be caught as a
  // playing channel.
  LoadLongSound(0, "dead.wav");
  Engine->LoadSound(3, "gamedata/missing.wav");
  struct Row {
    const char* Name;
    int8_t Slot;
    // An empty slot inside the table still uses up a turn, 5 to 6; a slot outside 0 to 19 leaves
    // the channel at 5.
    int8_t ChannelAfter;  // from channel 5
  };
  for (const Row& R :
       {Row{"empty slot 5", 5, 6}, Row{"empty slot 19", 19, 6},
        Row{"slot whose file is missing", 3, 6}, Row{"slot 20", 20, 5}, Row{"slot -1", -1, 5}}) {
    SCOPED_TRACE(R.Name);
    Engine->Channel = 5;
    Engine->PlaySound(R.Slot);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Engine->Channel, R.ChannelAfter);
  }
}

TEST_F(SoundTest, LoadingFillsTheSlotOrEmptiesItWhenTheFileCannotBeRead) {
  WriteWaveFile("gamedata/step.wav", 1);
  WriteFileBytes("gamedata/broken.wav", "RIFF\x04\x00\x00\x00WAVE");
  struct Row {
    const char* Name;
    const char* FileName;
    bool Loaded;
  };
  for (const Row& R :
       {Row{"wave", "gamedata/step.wav", true}, Row{"missing file", "gamedata/missing.wav", false},
        Row{"not a wave", "gamedata/broken.wav", false}}) {
    SCOPED_TRACE(R.Name);
    // The slot is filled first, so a failed load has to empty it and cannot pass by finding it
    // empty.
    Engine->LoadSound(7, "gamedata/step.wav");
    Engine->LoadSound(7, R.FileName);
    EXPECT_EQ(Engine->Sounds[7] != nullptr, R.Loaded);
  }
}

TEST_F(SoundTest, LoadingIntoASlotOutsideTheTableDoesNothing) {
  WriteWaveFile("gamedata/step.wav", 1);
  Engine->LoadSound(20, "gamedata/step.wav");
  Engine->LoadSound(-1, "gamedata/step.wav");
  // Looking at the whole table also catches a write that landed in a neighbouring slot.
  for (const ChunkPtr& Sound : Engine->Sounds) EXPECT_EQ(Sound, nullptr);
}

TEST_F(SoundTest, VolumeSetsEveryChannel) {
  Engine->SetSoundVolume(63);
  for (int Channel = 0; Channel < 8; ++Channel) {
    // A volume of -1 only reads the present one.
    EXPECT_EQ(Mix_Volume(Channel, -1), 63) << "channel " << Channel;
  }
}

}  // namespace
