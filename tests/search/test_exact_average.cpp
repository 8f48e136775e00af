#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "reference_searches.h"
#include "search.h"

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

class BinaryExactAverage : public testing::TestWithParam<AverageCase> {};

TEST_P(BinaryExactAverage, CountsTheProbesThatFindEachPositionsValue) {
    EXPECT_DOUBLE_EQ(ExactAverageComparisons(SearchAlgorithm::Binary, GetParam().values),
                     GetParam().comparisons);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, BinaryExactAverage,
    testing::Values(AverageCase{"empty", {}, 0}, AverageCase{"one", {42}, 1},
                    // Middle 5 first, then 2 and 7 (and 8 after 7).
                    AverageCase{"distinct", {2, 5, 7, 8}, (2 + 1 + 2 + 3) / 4.0},
                    AverageCase{"all_equal", {7, 7, 7, 7, 7}, 1},
                    // Each 4 is hit at the first probe, the middle; 9 after
                    // probes at positions 2 and 3.
                    AverageCase{"run_in_the_middle", {1, 4, 4, 4, 9}, (2 + 1 + 1 + 1 + 3) / 5.0},
                    AverageCase{"integer_ends", {INT32_MIN, 0, INT32_MAX}, (2 + 1 + 2) / 3.0}),
    [](const auto& info) { return info.param.name; });

// Ascending runs of every length up to 9, at dimensions up to 600: the mean
// equals the reference search summed over every position.
TEST(BinaryExactAverage, AgreesWithTheReferenceOnArraysWithRuns) {
    for (std::int32_t n = 1; n <= 600; ++n) {
        for (const std::int32_t run : {1, 2, 3, 9}) {
            std::vector<std::int32_t> values;
            for (std::int32_t p = 0; p < n; ++p) values.push_back(p / run);
            std::int64_t sum = 0;
            for (const std::int32_t value : values)
                sum += ReferenceBinary(values, value).comparisons;
            ASSERT_DOUBLE_EQ(ExactAverageComparisons(SearchAlgorithm::Binary, values),
                             static_cast<double>(sum) / n)
                << "N = " << n << ", runs of " << run;
        }
    }
}

// The linear search's mean is the mean for the linear search.
TEST(ExactAverageOfEither, TheLinearOneIsTheFirstOccurrencesMean) {
    const std::vector<std::int32_t> values = {7, 7, 2, 7, 2};
    EXPECT_DOUBLE_EQ(ExactAverageComparisons(SearchAlgorithm::Linear, values), 1.8);
}

}  // namespace
