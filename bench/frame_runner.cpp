/*
 * Times a frame callback and sets it against a plain memory copy of the same size. Each iteration
 * derives the byte count from the sprites before and after the frame, then times a copy of that
 * many bytes. The medians are worked out once the loop ends.
 */
#include "bench/frame_runner.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/frame_bytes.h"

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point Start, TClock::time_point End) {
  return std::chrono::duration<double>(End - Start).count();
}

// Works on its own copy, since nth_element reorders it. An even count gives the upper middle
// value: 4, 1, 3, 2 gives 3.
double Median(std::vector<double> Values) {
  if (Values.empty()) return 0;
  const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
  std::nth_element(Values.begin(), Middle, Values.end());
  return *Middle;
}

// Two buffers, touched once, so that the copies time the copying alone.
class TCopyFloor {
 public:
  double Time(int64_t Bytes) {
    const auto Size = static_cast<std::size_t>(Bytes);
    // The buffers only grow, and assign writes every byte, so first-touch page faults stay outside
    // the timed copy.
    if (Source.size() < Size) {
      Source.assign(Size, 0x5A);
      Target.assign(Size, 0);
    }
    const TClock::time_point Start = TClock::now();
    std::memcpy(Target.data(), Source.data(), Size);
    // Makes the copied bytes count as used, so that the compiler cannot drop the memcpy.
    benchmark::ClobberMemory();
    const TClock::time_point End = TClock::now();
    benchmark::DoNotOptimize(Target.data());
    return Seconds(Start, End);
  }

 private:
  std::vector<char> Source;
  std::vector<char> Target;
};

}  // namespace

void RunFrames(benchmark::State& State, const std::function<void()>& Frame,
               const std::function<void()>& Between) {
  TFrameByteCount Count;
  TCopyFloor Floor;
  std::vector<double> FrameTimes;
  std::vector<double> FloorTimes;
  int64_t Bytes = 0;
  for (auto _ : State) {
    if (Between) Between();
    // Must follow Between, which may replace or move the sprites noted here.
    Count.Before();
    const TClock::time_point Start = TClock::now();
    Frame();
    const TClock::time_point End = TClock::now();
    State.SetIterationTime(Seconds(Start, End));
    FrameTimes.push_back(Seconds(Start, End));
    const int64_t FrameBytes = Count.After().Total();
    Bytes += FrameBytes;
    FloorTimes.push_back(Floor.Time(FrameBytes));
  }
  const double FrameMedian = Median(FrameTimes);
  const double FloorMedian = Median(FloorTimes);
  const auto Frames = static_cast<double>(FrameTimes.size());
  State.counters["bytes"] = Frames > 0 ? static_cast<double>(Bytes) / Frames : 0;
  State.counters["frame_us"] = FrameMedian * 1e6;
  State.counters["floor_us"] = FloorMedian * 1e6;
  State.counters["frame/floor"] = FloorMedian > 0 ? FrameMedian / FloorMedian : 0;
}
