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

// Sleeps the wait that FrameWaitTime gave: SDL_Delay, or the replacement while one is set.
void SleepFrameWait(uint32_t Milliseconds);

// Replaces SDL_Delay behind SleepFrameWait; an empty function restores it. Tests that fix the
// clock move it on by each sleep they are asked for, as the real sleep would.
void SetFrameSleep(std::function<void(uint32_t)> Sleep);
