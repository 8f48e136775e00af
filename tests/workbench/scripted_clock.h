#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "clock.h"

// A clock whose readings a test scripts: the local readings and the UTC
// readings are each given out in order, and each kind of reading is counted.
// A reading beyond its script fails the running test at once, naming the kind
// of reading; it then gives the last scripted one again (or midnight when
// none was scripted), so the code under test can run to its end.
//
// OnLocalReading, when set, runs at every local reading with the reading's
// number (0 for the first), before the reading is given out: a test can
// change the module state there to see what the code reads before and what
// after the clock.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(std::vector<TimeOfDay> localReadings,
                           std::vector<TimeOfDay> utcReadings = {})
        : localReadings_(std::move(localReadings)), utcReadings_(std::move(utcReadings)) {}

    TimeOfDay LocalTimeOfDay() const override {
        if (OnLocalReading) {
            OnLocalReading(localReads);
        }
        return Next(localReadings_, localReads, "local");
    }

    TimeOfDay UtcTimeOfDay() const override { return Next(utcReadings_, utcReads, "UTC"); }

    std::function<void(std::size_t reading)> OnLocalReading;
    mutable std::size_t localReads = 0;
    mutable std::size_t utcReads = 0;

private:
    static TimeOfDay Next(const std::vector<TimeOfDay>& script, std::size_t& reads,
                          const char* kind) {
        const std::size_t reading = reads++;
        if (reading < script.size()) {
            return script[reading];
        }
        ADD_FAILURE() << "the " << kind << " clock was read " << reads
                      << " times; its script holds " << script.size();
        return script.empty() ? TimeOfDay{} : script.back();
    }

    std::vector<TimeOfDay> localReadings_;
    std::vector<TimeOfDay> utcReadings_;
};
