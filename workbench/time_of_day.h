#pragma once

#include <cstdint>
#include <string>

// One reading of a wall clock, without the date.
struct TimeOfDay {
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;

    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// "9 : 5 : 3 : 7" for 9 h 5 min 3 s 7 ms.
std::string ClockText(const TimeOfDay& t);

// The milliseconds that passed from start to end; an end that lies before
// the start is taken to be on the next day.
std::int32_t ElapsedMilliseconds(const TimeOfDay& start, const TimeOfDay& end);

// The time that passed from start to end in the form of ClockText.
std::string ElapsedText(const TimeOfDay& start, const TimeOfDay& end);
