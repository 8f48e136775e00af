#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <random>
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

class ExactAverages : public testing::TestWithParam<AverageCase> {};

TEST_P(ExactAverages, CountsEachPositionUpToTheFirstOccurrenceOfItsValue) {
    EXPECT_DOUBLE_EQ(ExactAverageComparisons(GetParam().values), GetParam().comparisons);
}

const std::vector<AverageCase> kCases = {
    AverageCase{"empty", {}, 0}, AverageCase{"one", {42}, 1},
    AverageCase{"distinct", {5, 3, 9, 1}, 2.5}, AverageCase{"all_equal", {7, 7, 7, 7, 7}, 1},
    // 1, 1, 3, 1, 3: the second value found at position 2.
    AverageCase{"repeats", {7, 7, 2, 7, 2}, 1.8},
    // Too wide a range for a table of values.
    AverageCase{"integer_ends", {INT32_MIN, INT32_MAX, INT32_MIN}, 4.0 / 3},
    // Sorted: each run starts where its value first occurs.
    AverageCase{"rising_runs", {1, 1, 4, 4, 4, 9}, (1 + 1 + 3 + 3 + 3 + 6) / 6.0},
    AverageCase{"falling_runs", {9, 4, 4, 1, 1, 1}, (1 + 2 + 2 + 4 + 4 + 4) / 6.0},
    // Unsorted within a narrow range, negative values among them.
    AverageCase{"narrow_unsorted", {-2, 3, -2, 0, 3, -1}, (1 + 2 + 1 + 4 + 2 + 6) / 6.0}};

INSTANTIATE_TEST_SUITE_P(Arrays, ExactAverages, testing::ValuesIn(kCases),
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

// The binary search's mean a part at a time, in parts of any size, with one
// sum for all arrays as a series keeps one: the reference's mean, a run that
// a part's end cuts counted whole once.
TEST(BinaryExactAverageParts, GiveTheReferenceMeanInPartsOfAnySize) {
    BinaryExactAverageInParts average;
    for (const std::size_t part : {1u, 2u, 3u, 7u, 1000u}) {
        for (const std::int32_t run : {1, 2, 5}) {
            std::vector<std::int32_t> values;
            for (std::int32_t p = 0; p < 97; ++p) values.push_back(3 * (p / run));
            std::int64_t sum = 0;
            for (const std::int32_t value : values)
                sum += ReferenceBinary(values, value).comparisons;
            average.Start(values);
            std::size_t parts = 1;
            while (!average.Advance(part)) ++parts;
            EXPECT_DOUBLE_EQ(average.Result(), static_cast<double>(sum) / 97)
                << "parts of " << part << ", runs of " << run;
            EXPECT_LE(parts, 97 / part + 1) << "parts of " << part << ", runs of " << run;
        }
    }
}

// The linear search's mean is the mean for the linear search.
TEST(ExactAverageOfEither, TheLinearOneIsTheFirstOccurrencesMean) {
    const std::vector<std::int32_t> values = {7, 7, 2, 7, 2};
    EXPECT_DOUBLE_EQ(ExactAverageComparisons(SearchAlgorithm::Linear, values), 1.8);
}

// Every case above, summed a part at a time, in parts of every size from one
// position up, with one ExactAverage for all of them, as a series keeps one.
TEST(ExactAverageParts, GiveTheSameSumInPartsOfAnySize) {
    ExactAverage average;
    average.Reserve(16);
    for (const std::size_t part : {1u, 2u, 3u, 5u, 1000u}) {
        for (const AverageCase& c : kCases) {
            if (c.values.empty()) continue;
            average.Start(c.values, RangeOf(c.values));
            std::size_t calls = 1;
            while (!average.Advance(part)) ++calls;
            EXPECT_DOUBLE_EQ(average.Result(), c.comparisons) << c.name << " in parts of " << part;
            EXPECT_LE(calls, 2 * c.values.size() / part + 2) << c.name;
        }
    }
}

// A sum given up half-way leaves nothing behind for the next.
TEST(ExactAverageParts, ASumStoppedHalfWayDoesNotSpoilTheNext) {
    const std::vector<std::int32_t> first = {3, 1, 3, 2, 1, 3, 0, 2};
    const std::vector<std::int32_t> second = {2, 0, 1, 3, 0, 2, 1, 3};
    for (const std::size_t stoppedAfter : {1u, 4u, 8u, 12u}) {
        ExactAverage average;
        average.Start(first, RangeOf(first));
        average.Advance(stoppedAfter);
        average.Start(second, RangeOf(second));
        while (!average.Advance(3)) {
        }
        EXPECT_DOUBLE_EQ(average.Result(), ExactAverageComparisons(second))
            << "stopped after " << stoppedAfter;
    }
}

// Random values in a narrow range, some of them repeated more often than a
// byte counts: the same sum as by hand.
TEST(ExactAverageParts, ValuesRepeatedMoreThanAByteCountsAreSummedByHand) {
    std::mt19937 random(5);
    for (const int repeats : {254, 255, 256, 700}) {
        std::vector<std::int32_t> values;
        std::uniform_int_distribution<std::int32_t> narrow(-3, 12);
        for (int i = 0; i < 400; ++i) values.push_back(narrow(random));
        for (int i = 0; i < repeats; ++i)
            values.insert(values.begin() + 2 * i % static_cast<int>(values.size()), 7);
        std::int64_t sum = 0;
        for (std::size_t p = 0; p < values.size(); ++p) {
            const auto first = std::find(values.begin(), values.end(), values[p]);
            sum += first - values.begin() + 1;
        }
        EXPECT_DOUBLE_EQ(ExactAverageComparisons(values),
                         static_cast<double>(sum) / static_cast<double>(values.size()))
            << repeats << " repeats";
    }
}

struct RangeCase {
    std::string name;
    std::vector<std::int32_t> values;
    ValueRange range;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class ValueRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(ValueRanges, HoldTheSmallestAndTheLargest) {
    const ValueRange range = RangeOf(GetParam().values);
    EXPECT_EQ(range.low, GetParam().range.low);
    EXPECT_EQ(range.high, GetParam().range.high);
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Values, ValueRanges,
                         testing::Values(RangeCase{"one", {5}, {5, 5}},
                                         RangeCase{"unsorted", {3, -7, 12, 0, 12, -7}, {-7, 12}},
                                         RangeCase{"largest_integer", {kMax, 4, -2}, {-2, kMax}},
                                         RangeCase{"smallest_integer", {kMin, 4}, {kMin, 4}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
