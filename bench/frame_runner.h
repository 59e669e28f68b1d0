#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Runs Frame once per iteration and reports its time alone; Between, when given, runs before
// each frame outside that time and keeps the scene as the benchmark wants it. After each frame,
// outside that time, counts the bytes the frame copied and times one memcpy of as many bytes: the
// frame's memory-copy floor. Counters: bytes (per frame), frame_us and floor_us (medians), and
// frame/floor, the ratio of the two medians.
void RunFrames(benchmark::State& State, const std::function<void()>& Frame,
               const std::function<void()>& Between = {});
