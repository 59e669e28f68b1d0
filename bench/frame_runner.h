#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Runs Frame once per iteration and reports its time alone; Between, when given, runs before
// each frame outside that time and keeps the scene as the benchmark wants it. After each frame,
// outside that time, counts the bytes the frame copied and copies as many with memcpy, five
// times. Counters: bytes (per frame, the mean), frame_us (the median frame), floor_us (the
// memory-copy floor: the median frame's bytes at the fastest rate of every copy of about that
// size the program has made), and frame/floor, the ratio of the two.
void RunFrames(benchmark::State& State, const std::function<void()>& Frame,
               const std::function<void()>& Between = {});
