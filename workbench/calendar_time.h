#pragma once

#include <ctime>

// The clock's seconds broken down into hours, minutes and seconds, in local
// time and in UTC, by the operating system's reentrant functions.
std::tm LocalCalendarTime(std::time_t seconds);
std::tm UtcCalendarTime(std::time_t seconds);
