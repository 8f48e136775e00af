#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "exact_average.h"

namespace {

struct AverageCase {
    std::string name;
    std::vector<std::int32_t> values;
    double comparisons;
};

void PrintTo(const AverageCase& c, std::ostream* out) { *out << c.name; }

class ExactAverage : public testing::TestWithParam<AverageCase> {};

TEST_P(ExactAverage, CountsEachPositionUpToTheFirstOccurrenceOfItsValue) {
    EXPECT_DOUBLE_EQ(ExactAverageComparisons(GetParam().values), GetParam().comparisons);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, ExactAverage,
    testing::Values(AverageCase{"empty", {}, 0}, AverageCase{"one", {42}, 1},
                    AverageCase{"distinct", {5, 3, 9, 1}, 2.5},
                    AverageCase{"all_equal", {7, 7, 7, 7, 7}, 1},
                    // 1, 1, 3, 1, 3: the second value found at position 2.
                    AverageCase{"repeats", {7, 7, 2, 7, 2}, 1.8},
                    // Too wide a range for a table of values.
                    AverageCase{"integer_ends", {INT32_MIN, INT32_MAX, INT32_MIN}, 4.0 / 3},
                    // Sorted: each run starts where its value first occurs.
                    AverageCase{"rising_runs", {1, 1, 4, 4, 4, 9}, (1 + 1 + 3 + 3 + 3 + 6) / 6.0},
                    AverageCase{"falling_runs", {9, 4, 4, 1, 1, 1}, (1 + 2 + 2 + 4 + 4 + 4) / 6.0},
                    // Unsorted within a narrow range, negative values among them.
                    AverageCase{
                        "narrow_unsorted", {-2, 3, -2, 0, 3, -1}, (1 + 2 + 1 + 4 + 2 + 6) / 6.0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
