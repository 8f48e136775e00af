#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "clock.h"
#include "process_variable.h"
#include "scripted_clock.h"
#include "workbench_fixture.h"

namespace {

constexpr std::int64_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

std::int64_t MillisecondsSinceMidnight(const TimeOfDay& t) {
    return ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

std::int64_t UtcMillisecondsSinceMidnightNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % kMillisecondsPerDay;
}

// Sets the time zone of the process for one test and puts the old one back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        SetProcessVariable("TZ", zone);
        tzset();
    }

    ~TimeZoneGuard() {
        if (previous_) {
            SetProcessVariable("TZ", previous_->c_str());
        } else {
            RemoveProcessVariable("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// Takes a reading between two readings of the library's clock, all three as
// milliseconds since midnight UTC; none when midnight fell in between.
struct Bracket {
    std::int64_t before;
    TimeOfDay reading;
    std::int64_t after;
};

template <class Read>
Bracket Bracketed(Read read) {
    for (;;) {
        const std::int64_t before = UtcMillisecondsSinceMidnightNow();
        const TimeOfDay reading = read();
        const std::int64_t after = UtcMillisecondsSinceMidnightNow();
        if (before <= after) {
            return {before, reading, after};
        }
    }
}

void ExpectFieldsInRange(const TimeOfDay& t) {
    EXPECT_LE(t.hour, 23);
    EXPECT_LE(t.minute, 59);
    EXPECT_LE(t.second, 59);
    EXPECT_LE(t.millisecond, 999);
}

using ClockChoice = WorkbenchFixture;

TEST_F(ClockChoice, ReadTimeOfDayReadsTheLocalTimeOfTheInstalledClock) {
    const ScriptedClock clock({TimeOfDay{9, 5, 3, 7}}, {TimeOfDay{7, 3, 5, 9}});
    UseClock(clock);

    EXPECT_EQ(&CurrentClock(), &clock);
    EXPECT_EQ(ReadTimeOfDay(), (TimeOfDay{9, 5, 3, 7}));
    EXPECT_EQ(clock.localReads, 1u);
    EXPECT_EQ(clock.utcReads, 0u);

    UseClock(SystemClock());
    EXPECT_EQ(&CurrentClock(), &SystemClock());
}

TEST(ScriptedClockReading, BeyondItsScriptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            const ScriptedClock clock({TimeOfDay{9, 5, 3, 7}}, {TimeOfDay{7, 3, 5, 9}});
            EXPECT_EQ(clock.LocalTimeOfDay(), (TimeOfDay{9, 5, 3, 7}));
            EXPECT_EQ(clock.LocalTimeOfDay(), (TimeOfDay{9, 5, 3, 7}));
        },
        "the local clock was read 2 times; its script holds 1");
    EXPECT_NONFATAL_FAILURE(
        {
            const ScriptedClock clock({});
            EXPECT_EQ(clock.UtcTimeOfDay(), TimeOfDay{});
        },
        "the UTC clock was read 1 times; its script holds 0");
}

TEST(ClockAtStart, IsTheSystemClock) { EXPECT_EQ(&CurrentClock(), &SystemClock()); }

using SystemClockReading = WorkbenchFixture;

TEST_F(SystemClockReading, UtcReadingIsTheCurrentTimeToTheMillisecond) {
    const Bracket bracket = Bracketed([] { return SystemClock().UtcTimeOfDay(); });
    ExpectFieldsInRange(bracket.reading);
    const std::int64_t reading = MillisecondsSinceMidnight(bracket.reading);
    EXPECT_LE(bracket.before, reading);
    EXPECT_LE(reading, bracket.after);
}

TEST_F(SystemClockReading, LocalReadingFollowsTheTimeZone) {
    const TimeZoneGuard zone("XYZ-05:30");
    constexpr std::int64_t kOffset = (5 * 60 + 30) * 60 * 1000;
    UseClock(SystemClock());

    const Bracket bracket = Bracketed(ReadTimeOfDay);
    ExpectFieldsInRange(bracket.reading);
    const std::int64_t asUtc =
        (MillisecondsSinceMidnight(bracket.reading) - kOffset + kMillisecondsPerDay) %
        kMillisecondsPerDay;
    EXPECT_LE(bracket.before, asUtc);
    EXPECT_LE(asUtc, bracket.after);
}

TEST_F(SystemClockReading, LocalReadingInTheProcessTimeZoneHasPlausibleFields) {
    ExpectFieldsInRange(SystemClock().LocalTimeOfDay());
}

}  // namespace
