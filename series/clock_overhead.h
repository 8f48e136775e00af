#pragma once

#include <cstdint>

#include "scan_clock.h"

// How many empty timed sections the clock's own cost is measured over.
inline constexpr int kOverheadSections = 1000;

// What timing a scan costs by itself: the median reading of an empty timed
// section (two readings of the clock with nothing between them), taken
// kOverheadSections times. A series subtracts it from every scan's time.
std::int64_t ClockOverhead(const ScanClock& clock);
