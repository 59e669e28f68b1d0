#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"
#include "tests/support/engine_test.h"
#include "tests/support/midi_file.h"
#include "tests/support/wave_file.h"

namespace {

// What the engine's sound and music looked like when its sprites were freed,
// the step of the shut-down that follows the media's release.
struct MediaAtSpritesEnd {
  bool Seen = false;
  bool AllSlotsEmpty = false;
  int ChannelsPlaying = -1;
  bool TunePlaying = true;
};

class MediaWatcher : public TSprite {
 public:
  MediaWatcher(const TSpriteSetup& Setup, MediaAtSpritesEnd& Seen) : TSprite(Setup), Seen(Seen) {}
  ~MediaWatcher() override {
    Seen.Seen = true;
    Seen.AllSlotsEmpty = true;
    for (const ChunkPtr& Sound : Engine->Sounds) Seen.AllSlotsEmpty &= Sound == nullptr;
    Seen.ChannelsPlaying = Mix_Playing(-1);
    Seen.TunePlaying = Mix_PlayingMusic() != 0;
  }
  const char* ClassName() const override { return "MediaWatcher"; }

 private:
  MediaAtSpritesEnd& Seen;
};

using MediaShutdownTest = EngineTest;

TEST_F(MediaShutdownTest, StopsTheTuneAndFreesEverySoundBeforeTheSpritesGo) {
  const int Slots[] = {0, 1, 2, 3, 4, 13};
  for (int Slot : Slots) {
    const std::string Name = "gamedata/sound" + std::to_string(Slot) + ".wav";
    WriteWaveFile(Name, 30);
    Engine->LoadSound(Slot, Name);
    ASSERT_NE(Engine->Sounds[static_cast<std::size_t>(Slot)], nullptr) << Mix_GetError();
  }
  // A freed sound stops at once on every channel that plays it.
  for (int Slot : Slots) Engine->PlaySound(static_cast<int8_t>(Slot));
  ASSERT_EQ(Mix_Playing(-1), 6);
  WriteShortTune("snorltandry.mid");
  Engine->PlayMusic("snorltandry.mid", true);
  ASSERT_TRUE(Mix_PlayingMusic());
  WriteSolidCellsBank("watch.abk", 8, 8, {0xFFFFFF});
  MediaAtSpritesEnd Seen;
  Engine->AddSprite(
      std::make_unique<MediaWatcher>(TSpriteSetup{"gamedata/watch.abk", " ", 0, 8, 8}, Seen),
      "Watcher");

  Engine->Shutdown();

  ASSERT_TRUE(Seen.Seen);
  EXPECT_TRUE(Seen.AllSlotsEmpty);
  EXPECT_EQ(Seen.ChannelsPlaying, 0);
  EXPECT_FALSE(Seen.TunePlaying);
  EXPECT_EQ(Engine, nullptr);
}

}  // namespace
