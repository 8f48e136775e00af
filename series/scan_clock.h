#pragma once

#include <cstdint>

// The monotonic clock that times each scan of a series, in nanoseconds from
// an arbitrary origin. Tests install one of their own to choose the readings.
class ScanClock {
public:
    virtual ~ScanClock() = default;
    virtual std::int64_t Nanoseconds() const = 0;
};

// The operating system's monotonic clock.
const ScanClock& SteadyScanClock();
