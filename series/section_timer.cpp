#include "section_timer.h"

#include <algorithm>

SectionTimer::SectionTimer(const ScanClock& clock, std::int64_t overhead, std::int64_t resolution)
    : clock_(clock),
      overhead_(overhead),
      shortest_(std::min(kTicksPerSection * resolution, kLongestShortSection)) {}

std::int64_t SectionTimer::PerRun(std::int64_t section, std::int64_t runs) const {
    const std::int64_t work = std::max<std::int64_t>(0, section - overhead_);
    return (work + runs / 2) / runs;
}

// Enough runs for a quarter more than the shortest section at the rate just
// seen, at least twice as many; sixteen times as many when the section did
// not see the clock advance at all.
std::int64_t SectionTimer::MoreRuns(std::int64_t runs, std::int64_t section) const {
    const std::int64_t aimed =
        section > 0 ? (shortest_ * 5 / 4 * runs + section - 1) / section : runs * 16;
    return std::min(std::max(aimed, runs * 2), kMostRunsPerSection);
}
