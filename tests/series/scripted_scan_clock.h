#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "scan_clock.h"

// A monotonic clock whose scans last as long as a test says: the readings go
// in pairs, and the second reading of pair i lies durations[i] after the
// first (the last duration repeating); pairs follow one another 1 ns apart.
class ScriptedScanClock final : public ScanClock {
public:
    explicit ScriptedScanClock(std::vector<std::int64_t> durations)
        : durations_(std::move(durations)) {}

    std::int64_t Nanoseconds() const override {
        if (reads_++ % 2 == 0) {
            now_ += 1;
        } else {
            const std::size_t pair = reads_ / 2 - 1;
            now_ += durations_[pair < durations_.size() ? pair : durations_.size() - 1];
        }
        return now_;
    }

private:
    std::vector<std::int64_t> durations_;
    mutable std::size_t reads_ = 0;
    mutable std::int64_t now_ = 1'000'000'000;
};
