/*
 * Counts bursts of sound in SDL_mixer's post-mix callback, which runs on the audio thread, while
 * WaitForMixer polls a condition from the caller's thread.
 */
#include "tests/support/mixer_probe.h"

#include <SDL/SDL_mixer.h>

#include <cstdlib>

namespace {

// About half a second of output at the game's 1024-frame blocks.
constexpr int SilenceBetweenBursts = 10;

bool IsLoud(const Uint8* Stream, int Length) {
  for (int i = 0; i < Length; ++i) {
    // Unsigned 8-bit silence is 128, so 126 to 130 count as quiet.
    if (std::abs(Stream[i] - 128) > 2) return true;
  }
  return false;
}

}  // namespace

// Starting at the full silence count lets the very first loud block count as a burst.
MixerOutputProbe::MixerOutputProbe() : QuietBlocks(SilenceBetweenBursts) {
  Mix_SetPostMix(&MixerOutputProbe::Listen, this);
}

MixerOutputProbe::~MixerOutputProbe() { Mix_SetPostMix(nullptr, nullptr); }

void MixerOutputProbe::Listen(void* Self, Uint8* Stream, int Length) {
  auto* Probe = static_cast<MixerOutputProbe*>(Self);
  if (!IsLoud(Stream, Length)) {
    ++Probe->QuietBlocks;
    return;
  }
  // A gap of nine quiet blocks continues the same burst; ten start a new one.
  if (Probe->QuietBlocks >= SilenceBetweenBursts) ++Probe->BurstCount;
  Probe->QuietBlocks = 0;
}

bool WaitForMixer(const std::function<bool()>& Done, int Seconds) {
  const Uint32 Start = SDL_GetTicks();
  while (!Done()) {
    if (SDL_GetTicks() - Start > static_cast<Uint32>(Seconds) * 1000) return false;
    SDL_Delay(10);
  }
  return true;
}
