#pragma once

#include <cstdint>
#include <functional>

// The deadline of the current pair of passes, in milliseconds on SDL's tick scale; 0 at start.
extern uint32_t NextFrameTime;

// The milliseconds the current pass is to sleep: the time left while the deadline lies
// ahead; once it is reached (equal counts), 0 and a new deadline 20 ms from now.
uint32_t FrameWaitTime();

// Replaces SDL_GetTicks behind FrameWaitTime; an empty function restores it. Tests fix the
// clock so that no pass has to wait for real time.
void SetFrameClock(std::function<uint32_t()> Clock);
