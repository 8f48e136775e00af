#include "time_of_day.h"

#include "decimal_text.h"

namespace {

constexpr std::int32_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

std::int32_t MillisecondsSinceMidnight(const TimeOfDay& t) {
    return ((std::int32_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

std::string JoinedFields(std::int32_t hour, std::int32_t minute, std::int32_t second,
                         std::int32_t millisecond) {
    return DecimalText(hour) + " : " + DecimalText(minute) + " : " + DecimalText(second) + " : " +
           DecimalText(millisecond);
}

}  // namespace

std::string ClockText(const TimeOfDay& t) {
    return JoinedFields(t.hour, t.minute, t.second, t.millisecond);
}

std::int32_t ElapsedMilliseconds(const TimeOfDay& start, const TimeOfDay& end) {
    const std::int32_t elapsed = MillisecondsSinceMidnight(end) - MillisecondsSinceMidnight(start);
    return elapsed < 0 ? elapsed + kMillisecondsPerDay : elapsed;
}

std::string ElapsedText(const TimeOfDay& start, const TimeOfDay& end) {
    const std::int32_t elapsed = ElapsedMilliseconds(start, end);
    const std::int32_t seconds = elapsed / 1000;
    return JoinedFields(seconds / 3600, seconds / 60 % 60, seconds % 60, elapsed % 1000);
}
