#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "time_of_day.h"

namespace {

void PrintTo(const TimeOfDay& t, std::ostream* out) {
    *out << t.hour << 'h' << t.minute << 'm' << t.second << 's' << t.millisecond << "ms";
}

struct ClockCase {
    TimeOfDay reading;
    std::string text;
};

void PrintTo(const ClockCase& c, std::ostream* out) { PrintTo(c.reading, out); }

class ClockTextTable : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTable, JoinsTheFieldsWithoutLeadingZeros) {
    EXPECT_EQ(ClockText(GetParam().reading), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockTextTable,
                         testing::Values(ClockCase{{9, 5, 3, 7}, "9 : 5 : 3 : 7"},
                                         ClockCase{{0, 0, 0, 0}, "0 : 0 : 0 : 0"},
                                         ClockCase{{23, 59, 59, 999}, "23 : 59 : 59 : 999"},
                                         ClockCase{{10, 20, 30, 40}, "10 : 20 : 30 : 40"},
                                         ClockCase{{12, 0, 0, 100}, "12 : 0 : 0 : 100"}));

struct ElapsedCase {
    TimeOfDay start;
    TimeOfDay end;
    std::string text;
};

void PrintTo(const ElapsedCase& c, std::ostream* out) {
    PrintTo(c.start, out);
    *out << " to ";
    PrintTo(c.end, out);
}

class ElapsedTextTable : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTextTable, ShowsTheTimeThatPassed) {
    EXPECT_EQ(ElapsedText(GetParam().start, GetParam().end), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ElapsedTextTable,
    testing::Values(ElapsedCase{{10, 15, 59, 900}, {10, 16, 0, 100}, "0 : 0 : 0 : 200"},
                    ElapsedCase{{12, 30, 10, 750}, {12, 30, 11, 250}, "0 : 0 : 0 : 500"},
                    ElapsedCase{{23, 59, 59, 990}, {0, 0, 0, 5}, "0 : 0 : 0 : 15"},
                    ElapsedCase{{14, 3, 2, 1}, {14, 3, 2, 1}, "0 : 0 : 0 : 0"},
                    ElapsedCase{{9, 0, 0, 0}, {10, 1, 2, 3}, "1 : 1 : 2 : 3"},
                    ElapsedCase{{0, 0, 0, 0}, {23, 59, 59, 999}, "23 : 59 : 59 : 999"},
                    ElapsedCase{{12, 0, 0, 0}, {11, 59, 59, 999}, "23 : 59 : 59 : 999"},
                    ElapsedCase{{23, 59, 59, 999}, {0, 0, 0, 0}, "0 : 0 : 0 : 1"},
                    ElapsedCase{{8, 59, 59, 999}, {9, 0, 0, 0}, "0 : 0 : 0 : 1"},
                    ElapsedCase{{22, 30, 0, 0}, {1, 15, 30, 500}, "2 : 45 : 30 : 500"},
                    ElapsedCase{{0, 0, 0, 1}, {0, 0, 0, 0}, "23 : 59 : 59 : 999"}));

}  // namespace
