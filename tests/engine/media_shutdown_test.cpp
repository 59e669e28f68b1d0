#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/wave_file.h"
#include "tests/support/platform/midi_file.h"
#include "tests/support/platform/mixer_probe.h"

namespace {

// Six sounds, fewer than the mixer's eight channels: each plays on a channel of its own.
constexpr int8_t SoundSlots[] = {0, 1, 2, 3, 4, 13};

// What the engine's sound and music looked like when its sprites were freed,
// the step of the shut-down that follows the media's release.
struct MediaAtSpritesEnd {
  bool Seen = false;
  bool AllSlotsEmpty = false;
  int ChannelsPlaying = -1;
  int64_t OutputFrame = -1;  // the frames the audio output had played by then
};

class MediaWatcher : public TSprite {
 public:
  MediaWatcher(const TSpriteSetup& Setup, MediaAtSpritesEnd& Record, const MixerOutputProbe& Output)
      : TSprite(Setup), Seen(Record), Probe(Output) {}
  ~MediaWatcher() override {
    Seen.Seen = true;
    Seen.AllSlotsEmpty = true;
    for (const ChunkPtr& Sound : Engine->Sounds) Seen.AllSlotsEmpty &= Sound == nullptr;
    Seen.ChannelsPlaying = Mix_Playing(-1);
    Seen.OutputFrame = Probe.Frames();
  }
  const char* ClassName() const override { return "MediaWatcher"; }

 private:
  MediaAtSpritesEnd& Seen;
  const MixerOutputProbe& Probe;
};

using MediaShutdownTest = EngineTest;

TEST_F(MediaShutdownTest, StopsTheTuneAndFreesEverySoundBeforeTheSpritesGo) {
  // A tune that sounds all the time: silence after it is the tune stopped.
  WriteHeldNoteTune("snorltandry.mid");
  MixerOutputProbe Probe;
  Engine->PlayMusic("snorltandry.mid", true);
  ASSERT_TRUE(WaitForMixer([&] { return Probe.FirstSoundFrame() >= 0; }, 20))
      << "the tune was never heard";
  for (const int8_t Slot : SoundSlots) {
    const std::string Name = "gamedata/sound" + std::to_string(Slot) + ".wav";
    WriteWaveFile(Name, 30);
    Engine->LoadSound(Slot, Name);
    ASSERT_NE(Engine->Sounds[static_cast<std::size_t>(Slot)], nullptr) << Mix_GetError();
  }
  // A freed sound stops at once on every channel that plays it.
  for (const int8_t Slot : SoundSlots) Engine->PlaySound(Slot);
  ASSERT_EQ(Mix_Playing(-1), 6);
  WriteSolidCellsBank("watch.abk", 8, 8, {0xFFFFFF});
  MediaAtSpritesEnd Seen;
  Engine->AddSprite(
      std::make_unique<MediaWatcher>(TSpriteSetup{"gamedata/watch.abk", " ", 0, 8, 8}, Seen, Probe),
      "Watcher");

  Engine->Shutdown();

  ASSERT_TRUE(Seen.Seen);
  EXPECT_TRUE(Seen.AllSlotsEmpty);
  EXPECT_EQ(Seen.ChannelsPlaying, 0);
  EXPECT_EQ(Engine, nullptr);
  // Everything the output played after the sprites went is silence.
  const int64_t Span = OutputRate / 4;
  ASSERT_TRUE(WaitForMixer([&] { return Probe.Frames() >= Seen.OutputFrame + Span; }, 20));
  EXPECT_EQ(Probe.LongestSilence(Seen.OutputFrame, Seen.OutputFrame + Span), Span)
      << "the tune played on";
}

}  // namespace
