#include "calendar_time.h"

// The Windows C runtime's reentrant forms take their arguments the other way
// round.
std::tm LocalCalendarTime(std::time_t seconds) {
    std::tm fields{};
    localtime_s(&fields, &seconds);
    return fields;
}

std::tm UtcCalendarTime(std::time_t seconds) {
    std::tm fields{};
    gmtime_s(&fields, &seconds);
    return fields;
}
