#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "clock.h"

// A clock whose readings a test chooses. Local readings are given out in
// order, the last one repeating; the UTC reading is always the same. Each
// kind of reading is counted.
class ScriptedClock final : public Clock {
public:
    ScriptedClock(std::vector<TimeOfDay> localReadings, TimeOfDay utcReading)
        : localReadings_(std::move(localReadings)), utcReading_(utcReading) {}

    TimeOfDay LocalTimeOfDay() const override {
        const std::size_t next =
            localReads < localReadings_.size() ? localReads : localReadings_.size() - 1;
        ++localReads;
        return localReadings_[next];
    }

    TimeOfDay UtcTimeOfDay() const override {
        ++utcReads;
        return utcReading_;
    }

    mutable std::size_t localReads = 0;
    mutable std::size_t utcReads = 0;

private:
    std::vector<TimeOfDay> localReadings_;
    TimeOfDay utcReading_;
};
