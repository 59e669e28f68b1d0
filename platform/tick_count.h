#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since the machine started, as a 32-bit count that wraps
// (about every 49.7 days).
uint32_t GetTickCount();

// Replaces the clock behind GetTickCount; an empty function restores the real one.
// Tests fix it so that shuffles and seeds come out the same every run.
void SetTickSource(std::function<uint32_t()> Source);
