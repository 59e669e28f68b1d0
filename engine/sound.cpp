#include <SDL/SDL_mixer.h>

#include "engine/media_file.h"
#include "engine/sprite_engine.h"

namespace {

constexpr int SoundChannels = 8;

bool ValidSlot(int32_t Slot, std::size_t Slots) {
  return Slot >= 0 && static_cast<std::size_t>(Slot) < Slots;
}

}  // namespace

void TSpriteEngine::OpenAudio() {
  // A closed audio output only means silence: every sound then fails to load.
  Mix_OpenAudio(22050, AUDIO_U8, 2, 1024);
}

void TSpriteEngine::ReleaseSounds() {
  for (ChunkPtr& Sound : Sounds) Sound.reset();
}

void TSpriteEngine::LoadSound(int32_t Slot, const std::string& FileName) {
  if (!ValidSlot(Slot, Sounds.size())) return;
  Sounds[static_cast<std::size_t>(Slot)] = LoadWaveFile(FileName.c_str());
}

void TSpriteEngine::PlaySound(int8_t Slot) {
  if (!ValidSlot(Slot, Sounds.size())) return;
  // A sound still playing on this channel is cut off; the counter moves on
  // even for an empty slot.
  if (Mix_Chunk* Sound = Sounds[static_cast<std::size_t>(Slot)].get()) {
    Mix_PlayChannel(Channel, Sound, 0);
  }
  Channel = static_cast<int8_t>((Channel + 1) % SoundChannels);
}

void TSpriteEngine::SetSoundVolume(int8_t Volume) { Mix_Volume(-1, Volume); }
