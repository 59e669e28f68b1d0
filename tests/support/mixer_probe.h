#pragma once

#include <SDL/SDL.h>

#include <atomic>
#include <functional>

// Listens to what the mixer sends to the audio output (unsigned 8-bit samples,
// as the game opens it) and counts the bursts of sound, each a run of loud
// blocks after a stretch of silence. A tune that repeats gives one burst a pass.
class MixerOutputProbe {
 public:
  MixerOutputProbe();
  ~MixerOutputProbe();
  MixerOutputProbe(const MixerOutputProbe&) = delete;
  MixerOutputProbe& operator=(const MixerOutputProbe&) = delete;

  int Bursts() const { return BurstCount.load(); }

 private:
  static void Listen(void* Self, Uint8* Stream, int Length);

  std::atomic<int> BurstCount{0};
  int QuietBlocks;  // the audio thread's own
};

// The audio thread plays in real time: waits for Done up to Seconds, and tells
// whether it came.
bool WaitForMixer(const std::function<bool()>& Done, int Seconds);
