#pragma once

#include <cstdint>

#include "time_of_day.h"

// The outcome of one presence test.
struct PresenceResult {
    bool found = false;
    // Positions compared: the first match plus 1, or N without a match.
    std::int32_t ComparisonCount = 0;
    TimeOfDay start;
    TimeOfDay end;
};

// Scans TestArray from position 0 for the searched value, stopping at the
// first match or after N positions, with a clock reading on either side.
PresenceResult PresenceTest(std::int32_t SearchedValue);

// The presence test's scan alone, without its clock readings (start and end
// stay at midnight): what a measurement times.
PresenceResult ScanForPresence(std::int32_t SearchedValue);
