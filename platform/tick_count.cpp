/*
 * Reads the boot clock as wrapping 32-bit milliseconds, through a replaceable call that lets tests
 * supply the count instead.
 */
#include "platform/tick_count.h"

#include <time.h>

#include <utility>

#include "platform/replaceable_call.h"

namespace {

uint32_t MonotonicMilliseconds() {
  // CLOCK_BOOTTIME counts from boot and keeps counting while suspended.
  timespec Now{};
  clock_gettime(CLOCK_BOOTTIME, &Now);
  const uint64_t Milliseconds =
      static_cast<uint64_t>(Now.tv_sec) * 1000u + static_cast<uint64_t>(Now.tv_nsec) / 1000000u;
  // The cast keeps the low 32 bits, so 4294967296 ms comes out as 0.
  return static_cast<uint32_t>(Milliseconds);
}

using TTickClock = TReplaceableCall<MonotonicMilliseconds>;

}  // namespace

uint32_t GetTickCount() { return TTickClock::Call(); }

void SetTickSource(std::function<uint32_t()> Source) { TTickClock::Set(std::move(Source)); }
