#include "clock_resolution.h"

#include <algorithm>
#include <limits>

std::int64_t ClockResolution(const ScanClock& clock) {
    std::int64_t smallest = std::numeric_limits<std::int64_t>::max();
    int steps = 0;
    std::int64_t last = clock.Nanoseconds();
    for (int reading = 0; reading < kMostResolutionReadings && steps < kResolutionSteps;
         ++reading) {
        const std::int64_t now = clock.Nanoseconds();
        if (now > last) {
            smallest = std::min(smallest, now - last);
            ++steps;
        }
        last = now;
    }
    return steps == 0 ? 0 : smallest;
}
