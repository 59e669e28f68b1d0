#include "game/main_loop/frame_wait.h"

#include <SDL/SDL.h>

#include <utility>

#include "platform/replaceable_call.h"

uint32_t NextFrameTime = 0;

namespace {

constexpr uint32_t FramePeriod = 20;

using TFrameClock = TReplaceableCall<SDL_GetTicks>;
using TFrameSleep = TReplaceableCall<SDL_Delay>;

}  // namespace

uint32_t FrameWaitTime() {
  const uint32_t Now = TFrameClock::Call();
  // A plain unsigned comparison, kept on purpose as the game always had it: a deadline renewed just
  // before SDL's count wraps lies past the wrap, looks reached, and is renewed at once.
  if (NextFrameTime > Now) return NextFrameTime - Now;
  // No catching up: after a long pass the next deadline still counts from now.
  NextFrameTime = Now + FramePeriod;
  return 0;
}

void SetFrameClock(std::function<uint32_t()> Clock) { TFrameClock::Set(std::move(Clock)); }

void SleepFrameWait(uint32_t Milliseconds) { TFrameSleep::Call(Milliseconds); }

void SetFrameSleep(std::function<void(uint32_t)> Sleep) { TFrameSleep::Set(std::move(Sleep)); }
