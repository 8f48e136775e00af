#include "clock.h"

#include <ctime>

namespace {

TimeOfDay FromBrokenDownTime(const std::tm& fields, long nanoseconds) {
    TimeOfDay t;
    t.hour = static_cast<std::uint16_t>(fields.tm_hour);
    t.minute = static_cast<std::uint16_t>(fields.tm_min);
    // A leap second reads as the last second of its minute.
    t.second = static_cast<std::uint16_t>(fields.tm_sec > 59 ? 59 : fields.tm_sec);
    t.millisecond = static_cast<std::uint16_t>(nanoseconds / 1'000'000);
    return t;
}

class OperatingSystemClock final : public Clock {
public:
    TimeOfDay LocalTimeOfDay() const override { return Read(localtime_r); }
    TimeOfDay UtcTimeOfDay() const override { return Read(gmtime_r); }

private:
    static TimeOfDay Read(std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::tm fields{};
        breakDown(&now.tv_sec, &fields);
        return FromBrokenDownTime(fields, now.tv_nsec);
    }
};

const OperatingSystemClock systemClock;
const Clock* currentClock = &systemClock;

}  // namespace

const Clock& SystemClock() { return systemClock; }

void UseClock(const Clock& clock) { currentClock = &clock; }

const Clock& CurrentClock() { return *currentClock; }

TimeOfDay ReadTimeOfDay() { return currentClock->LocalTimeOfDay(); }
