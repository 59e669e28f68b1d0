/*
 * Records the mixer's output and measures it in sample frames. Listen runs on the audio thread,
 * appending each block to Heard and updating the counters; the waiting functions poll those from
 * the caller's thread, and LongestSilence then searches the recording.
 */
#include "tests/support/platform/mixer_probe.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

namespace {

// About half a second of output at the game's 1024-frame blocks.
constexpr int SilenceBetweenBursts = 10;

bool IsLoud(Uint8 Sample) { return std::abs(Sample - 128) > 2; }

}  // namespace

MixerOutputProbe::MixerOutputProbe() : QuietBlocks(SilenceBetweenBursts) {
  Mix_SetPostMix(&MixerOutputProbe::Listen, this);
}

MixerOutputProbe::~MixerOutputProbe() { Mix_SetPostMix(nullptr, nullptr); }

int64_t MixerOutputProbe::LongestSilence(int64_t From, int64_t To) const {
  // Listen's insert may move Heard's storage, so the callback is held off during the scan.
  SDL_LockAudio();
  int64_t Longest = 0;
  int64_t Run = 0;
  for (int64_t Frame = From; Frame < To; ++Frame) {
    // Two one-byte samples make a frame: frame 5 is at indices 10 and 11. One loud channel is
    // enough to end a quiet run.
    const auto Sample = static_cast<std::size_t>(Frame * 2);
    Run = IsLoud(Heard.at(Sample)) || IsLoud(Heard.at(Sample + 1)) ? 0 : Run + 1;
    Longest = std::max(Longest, Run);
  }
  SDL_UnlockAudio();
  return Longest;
}

void MixerOutputProbe::Listen(void* Self, Uint8* Stream, int Length) {
  auto* Probe = static_cast<MixerOutputProbe*>(Self);
  const Uint8* Loud = std::find_if(Stream, Stream + Length, IsLoud);
  if (Loud != Stream + Length && Probe->FirstSound.load() < 0) {
    // FrameCount still excludes this block here: after 1024 frames, a first loud byte at offset 7
    // gives frame 1027.
    Probe->FirstSound = Probe->FrameCount.load() + (Loud - Stream) / 2;
  }
  Probe->Heard.insert(Probe->Heard.end(), Stream, Stream + Length);
  // Raised only after the samples are stored, so every frame counted is already in Heard.
  Probe->FrameCount += Length / 2;
  Probe->LastBlockFrames = Length / 2;
  if (Loud == Stream + Length) {
    ++Probe->QuietBlocks;
    return;
  }
  if (Probe->QuietBlocks >= SilenceBetweenBursts) ++Probe->BurstCount;
  Probe->QuietBlocks = 0;
}

bool WaitToHearFramesAfterTheFirstSound(const MixerOutputProbe& Probe, int64_t Frames,
                                        int Seconds) {
  return WaitForMixer(
      [&] {
        // Without the first test, the -1 that means no sound yet would let silence alone satisfy
        // the wait.
        return Probe.FirstSoundFrame() >= 0 && Probe.Frames() >= Probe.FirstSoundFrame() + Frames;
      },
      Seconds);
}

bool WaitForMixer(const std::function<bool()>& Done, int Seconds) {
  const Uint32 Start = SDL_GetTicks();
  while (!Done()) {
    // Unsigned subtraction keeps the elapsed time right even if the tick count wraps.
    if (SDL_GetTicks() - Start > static_cast<Uint32>(Seconds) * 1000) return false;
    SDL_Delay(10);
  }
  return true;
}
