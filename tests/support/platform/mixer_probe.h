#pragma once

#include <SDL/SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// Sample frames a second of the audio output, as the game opens it.
constexpr int OutputRate = 22050;

// Listens to what the mixer sends to the audio output (unsigned 8-bit stereo
// samples, as the game opens it) and keeps it. Counts the bursts of sound, each
// a run of loud blocks after a stretch of silence: a tune with a rest at its end
// that repeats gives one burst a pass. Time is the output's own: the frames heard.
class MixerOutputProbe {
 public:
  MixerOutputProbe();
  ~MixerOutputProbe();
  MixerOutputProbe(const MixerOutputProbe&) = delete;
  MixerOutputProbe& operator=(const MixerOutputProbe&) = delete;

  int Bursts() const { return BurstCount.load(); }
  int64_t Frames() const { return FrameCount.load(); }
  // The frames of the last block the mixer sent, 0 before the first.
  int BlockFrames() const { return LastBlockFrames.load(); }
  // The first frame with sound in it, or -1 while all has been quiet.
  int64_t FirstSoundFrame() const { return FirstSound.load(); }
  // The longest run of quiet frames among the frames From to To (excluded),
  // which must have been heard.
  int64_t LongestSilence(int64_t From, int64_t To) const;

 private:
  static void Listen(void* Self, Uint8* Stream, int Length);

  std::atomic<int> BurstCount{0};
  std::atomic<int64_t> FrameCount{0};
  std::atomic<int> LastBlockFrames{0};
  std::atomic<int64_t> FirstSound{-1};
  int QuietBlocks;           // the audio thread's own
  std::vector<Uint8> Heard;  // behind the audio lock
};

// The audio thread plays in real time: waits for Done up to Seconds, and tells
// whether it came.
bool WaitForMixer(const std::function<bool()>& Done, int Seconds);

// Waits up to Seconds until Probe has heard Frames since the first sound, and tells whether it has.
bool WaitToHearFramesAfterTheFirstSound(const MixerOutputProbe& Probe, int64_t Frames, int Seconds);
