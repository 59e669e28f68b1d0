#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// A millisecond clock that tests can replace: the replacement while one is set,
// else RealClock.
template <uint32_t (*RealClock)()>
class TClockOverride {
 public:
  static uint32_t Now() {
    const std::function<uint32_t()>& Source = Replacement();
    return Source ? Source() : RealClock();
  }

  // An empty function restores RealClock.
  static void Set(std::function<uint32_t()> Source) { Replacement() = std::move(Source); }

 private:
  static std::function<uint32_t()>& Replacement() {
    static std::function<uint32_t()> Source;
    return Source;
  }
};
