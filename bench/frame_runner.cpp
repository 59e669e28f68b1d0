#include "bench/frame_runner.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <map>
#include <numeric>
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

// Two buffers, touched once, so that the copies time the copying alone. A copy's time moves
// with whatever else the machine does, far more than a frame's does, and for whole seconds at a
// time; the fastest rate of every copy the program has made moves far less. The rate depends on
// the size, through the caches, so copies within a factor of two in size share a rate.
class TCopyFloor {
 public:
  // Copies Bytes a few times and notes the fastest rate.
  void Copy(int64_t Bytes) {
    constexpr int Copies = 5;
    const auto Size = static_cast<std::size_t>(Bytes);
    if (Size == 0) return;
    if (Source.size() < Size) {
      Source.assign(Size, 0x5A);
      Target.assign(Size, 0);
    }
    double& Best = BestSecondsPerByte[std::bit_width(Size)];
    for (int Copy = 0; Copy < Copies; ++Copy) {
      const TClock::time_point Start = TClock::now();
      std::memcpy(Target.data(), Source.data(), Size);
      benchmark::ClobberMemory();
      const TClock::time_point End = TClock::now();
      benchmark::DoNotOptimize(Target.data());
      const double SecondsPerByte = Seconds(Start, End) / static_cast<double>(Size);
      if (Best == 0 || SecondsPerByte < Best) Best = SecondsPerByte;
    }
  }

  // The time of copying Bytes at the fastest rate seen for its size; 0 before any copy of it.
  double Time(double Bytes) const {
    const auto Rate = BestSecondsPerByte.find(std::bit_width(static_cast<std::size_t>(Bytes)));
    return Rate == BestSecondsPerByte.end() ? 0 : Bytes * Rate->second;
  }

 private:
  std::vector<char> Source;
  std::vector<char> Target;
  std::map<int, double> BestSecondsPerByte;
};

}  // namespace

void RunFrames(benchmark::State& State, const std::function<void()>& Frame,
               const std::function<void()>& Between) {
  TFrameByteCount Count;
  static TCopyFloor Floor;
  std::vector<double> FrameTimes;
  std::vector<double> FrameBytes;
  for (auto _ : State) {
    if (Between) Between();
    Count.Before();
    const TClock::time_point Start = TClock::now();
    Frame();
    const TClock::time_point End = TClock::now();
    State.SetIterationTime(Seconds(Start, End));
    FrameTimes.push_back(Seconds(Start, End));
    const int64_t Bytes = Count.After().Total();
    FrameBytes.push_back(static_cast<double>(Bytes));
    Floor.Copy(Bytes);
  }
  const double FrameMedian = Median(FrameTimes);
  const double FloorMedian = Floor.Time(Median(FrameBytes));
  const auto Frames = static_cast<double>(FrameTimes.size());
  State.counters["bytes"] =
      Frames > 0 ? std::accumulate(FrameBytes.begin(), FrameBytes.end(), 0.0) / Frames : 0;
  State.counters["frame_us"] = FrameMedian * 1e6;
  State.counters["floor_us"] = FloorMedian * 1e6;
  State.counters["frame/floor"] = FloorMedian > 0 ? FrameMedian / FloorMedian : 0;
}
