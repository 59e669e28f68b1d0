#include "game/main_loop/frame_wait.h"

#include <SDL/SDL.h>

#include <utility>

#include "platform/clock_override.h"

uint32_t NextFrameTime = 0;

namespace {

constexpr uint32_t FramePeriod = 20;

using TFrameClock = TClockOverride<SDL_GetTicks>;

}  // namespace

uint32_t FrameWaitTime() {
  const uint32_t Now = TFrameClock::Now();
  // A plain unsigned comparison, kept on purpose as the game always had it: a deadline renewed just
  // before SDL's count wraps lies past the wrap, looks reached, and is renewed at once.
  if (NextFrameTime > Now) return NextFrameTime - Now;
  // No catching up: after a long pass the next deadline still counts from now.
  NextFrameTime = Now + FramePeriod;
  return 0;
}

void SetFrameClock(std::function<uint32_t()> Clock) { TFrameClock::Set(std::move(Clock)); }
