#pragma once

#include <cstdint>

#include "scan_clock.h"

// How many times the clock is watched advancing to find its resolution, and
// how many readings at most that may take.
inline constexpr int kResolutionSteps = 20;
inline constexpr int kMostResolutionReadings = 1'000'000;

// The smallest step by which the clock was seen to advance, in nanoseconds:
// readings one right after another until it has advanced kResolutionSteps
// times. A clock that ticks more finely than it can be read shows the time
// one reading takes; Windows' performance counter at 10 MHz shows 100. A
// clock that never advanced within kMostResolutionReadings gives 0.
std::int64_t ClockResolution(const ScanClock& clock);
