#include "platform/tick_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace {

// The kernel's own count of the seconds since the machine started, in hundredths.
uint32_t UptimeMilliseconds() {
  std::ifstream Uptime("/proc/uptime");
  double Seconds = -1;
  Uptime >> Seconds;
  EXPECT_GE(Seconds, 0) << "cannot read /proc/uptime";
  return static_cast<uint32_t>(static_cast<uint64_t>(Seconds * 1000));
}

// How far the tick count is from the uptime read just before it, either way round the wrap.
uint32_t Distance(uint32_t Ticks, uint32_t Uptime) {
  const uint32_t Ahead = Ticks - Uptime;
  const uint32_t Behind = Uptime - Ticks;
  return Ahead < Behind ? Ahead : Behind;
}

}  // namespace

TEST(TickCount, FollowsTheSourceTestsSetAndReturnsToTheClock) {
  SetTickSource([] { return 4294967295u; });
  EXPECT_EQ(GetTickCount(), 4294967295u);
  SetTickSource({});
  const uint32_t First = GetTickCount();
  const uint32_t Second = GetTickCount();
  EXPECT_LT(static_cast<uint32_t>(Second - First), 1000u);
  const uint32_t Uptime = UptimeMilliseconds();
  EXPECT_LT(Distance(GetTickCount(), Uptime), 250u) << "the real clock is not back";
}

TEST(TickCount, CountsTheMillisecondsSinceTheMachineStarted) {
  // /proc/uptime has hundredths of a second; the rest is the time between the two reads.
  const uint32_t Uptime = UptimeMilliseconds();
  const uint32_t Ticks = GetTickCount();
  EXPECT_LT(Distance(Ticks, Uptime), 250u) << "ticks " << Ticks << ", uptime " << Uptime << " ms";
}
