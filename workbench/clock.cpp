#include "clock.h"

#include <chrono>
#include <ctime>

#include "calendar_time.h"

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
    TimeOfDay LocalTimeOfDay() const override { return Read(LocalCalendarTime); }
    TimeOfDay UtcTimeOfDay() const override { return Read(UtcCalendarTime); }

private:
    static TimeOfDay Read(std::tm (*breakDown)(std::time_t)) {
        using std::chrono::duration_cast;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
        const auto nanoseconds = duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds);
        return FromBrokenDownTime(breakDown(static_cast<std::time_t>(seconds.count())),
                                  static_cast<long>(nanoseconds.count()));
    }
};

const OperatingSystemClock systemClock;
const Clock* currentClock = &systemClock;

}  // namespace

const Clock& SystemClock() { return systemClock; }

void UseClock(const Clock& clock) { currentClock = &clock; }

const Clock& CurrentClock() { return *currentClock; }

TimeOfDay ReadTimeOfDay() { return currentClock->LocalTimeOfDay(); }
