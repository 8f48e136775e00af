#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "clock_overhead.h"
#include "clock_resolution.h"
#include "scan_clock.h"

// A monotonic clock whose scans last as long as a test says. A series first
// watches the clock advance to find its resolution: those readings advance
// 1 ns each. Then the readings go in pairs, and the second reading of a pair
// lies some time after the first: `overhead` for the kOverheadSections pairs
// with which a series measures the clock's cost, then durations[i] for the
// i-th timed scan (the last duration repeating). Pairs follow one another
// 1 ns apart. Durations of 100 ns and more are long enough to be timed one
// scan at a time at that resolution.
class ScriptedScanClock final : public ScanClock {
public:
    explicit ScriptedScanClock(std::vector<std::int64_t> durations, std::int64_t overhead = 0)
        : durations_(std::move(durations)), overhead_(overhead) {}

    std::int64_t Nanoseconds() const override {
        constexpr std::size_t kResolutionReadings = kResolutionSteps + 1;
        if (resolutionReads_ < kResolutionReadings) {
            ++resolutionReads_;
            return ++now_;
        }
        if (reads_++ % 2 == 0) {
            now_ += 1;
            return now_;
        }
        const std::size_t pair = reads_ / 2 - 1;
        constexpr auto kCalibration = static_cast<std::size_t>(kOverheadSections);
        if (pair < kCalibration) {
            now_ += overhead_;
        } else {
            const std::size_t scan = pair - kCalibration;
            now_ += durations_[scan < durations_.size() ? scan : durations_.size() - 1];
        }
        return now_;
    }

private:
    std::vector<std::int64_t> durations_;
    std::int64_t overhead_;
    mutable std::size_t resolutionReads_ = 0;
    mutable std::size_t reads_ = 0;
    mutable std::int64_t now_ = 1'000'000'000;
};
