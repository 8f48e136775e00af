#include "clock_overhead.h"

#include <vector>

#include "statistics.h"

std::int64_t ClockOverhead(const ScanClock& clock) {
    std::vector<std::int64_t> sections(kOverheadSections);
    for (std::int64_t& section : sections) {
        const std::int64_t start = clock.Nanoseconds();
        section = clock.Nanoseconds() - start;
    }
    return static_cast<std::int64_t>(Median(sections));
}
