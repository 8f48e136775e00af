#pragma once

#include "time_of_day.h"

// Where the program reads the time of day. The operating system's clock
// serves unless another one is installed, as tests do to choose the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay LocalTimeOfDay() const = 0;
    virtual TimeOfDay UtcTimeOfDay() const = 0;
};

const Clock& SystemClock();

// Installs the clock that ReadTimeOfDay and SeedFromClock read from now on.
// The clock must outlive its use.
void UseClock(const Clock& clock);
const Clock& CurrentClock();

// The local time of day, as the presence test reads it.
TimeOfDay ReadTimeOfDay();
