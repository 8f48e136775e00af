#pragma once

#include <cstdint>

#include "scan_clock.h"

// A timed section lasts at least this many of the clock's ticks, so that
// the clock's steps make at most about 1 % of it; but never need last longer
// than kLongestShortSection nanoseconds, for clocks as coarse as a browser's.
inline constexpr std::int64_t kTicksPerSection = 100;
inline constexpr std::int64_t kLongestShortSection = 2'000'000;
// The most runs of a piece of work one section takes, for a clock that never
// seems to advance.
inline constexpr std::int64_t kMostRunsPerSection = std::int64_t{1} << 20;

// Times a piece of work with a clock that may be coarse: work shorter than
// the clock can time is run many times in one section, and the section's time
// less the clock's own cost is divided by the runs.
class SectionTimer {
public:
    // overhead: the clock's own cost per section; resolution: its tick.
    SectionTimer(const ScanClock& clock, std::int64_t overhead, std::int64_t resolution);

    // The shortest section that counts.
    std::int64_t ShortestSection() const { return shortest_; }

    // Runs work `runs` times in one timed section; while that section is
    // shorter than ShortestSection, runs grows and the section is timed
    // anew. Gives one run's nanoseconds, rounded and never below 0, and
    // leaves runs at what the section needed, to start the next call with.
    template <class Work>
    std::int64_t NanosecondsPerRun(std::int64_t& runs, Work&& work) const {
        for (;;) {
            const std::int64_t start = clock_.Nanoseconds();
            for (std::int64_t run = 0; run < runs; ++run) work();
            const std::int64_t section = clock_.Nanoseconds() - start;
            if (section >= shortest_ || runs >= kMostRunsPerSection) return PerRun(section, runs);
            runs = MoreRuns(runs, section);
        }
    }

private:
    std::int64_t PerRun(std::int64_t section, std::int64_t runs) const;
    std::int64_t MoreRuns(std::int64_t runs, std::int64_t section) const;

    const ScanClock& clock_;
    std::int64_t overhead_;
    std::int64_t shortest_;
};
