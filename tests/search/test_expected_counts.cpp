#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "reference_searches.h"
#include "search.h"

namespace {

// Every dimension up to 5000, fewer in the sanitizer build (CMake says).
constexpr std::int32_t kLargestTested = SUCHEN_LARGEST_TESTED_DIMENSION;

std::vector<std::int32_t> Ascending(std::int32_t n) {
    std::vector<std::int32_t> values;
    for (std::int32_t p = 0; p < n; ++p) values.push_back(10 * p);
    return values;
}

// The expected counts against the reference searches over n distinct values
// at every dimension from 1 to 5000 (the linear average up to 1000): the
// averages summed over every position, the worst case as the most any
// position or number not held takes.
TEST(ExpectedCounts, MatchTheReferenceSearchesAtEveryDimension) {
    for (std::int32_t n = 1; n <= kLargestTested; ++n) {
        const std::vector<std::int32_t> values = Ascending(n);
        std::int64_t linearSum = 0;
        std::int64_t binarySum = 0;
        std::int32_t binaryMost = 0;
        for (const std::int32_t value : values) {
            // The linear reference over the smaller dimensions: its sums
            // grow with the square of N.
            if (n <= 1000) linearSum += ReferenceLinear(values, value).comparisons;
            const std::int32_t binary = ReferenceBinary(values, value).comparisons;
            binarySum += binary;
            binaryMost = std::max(binaryMost, binary);
        }
        CountRange notHeld{1 << 30, 0};
        for (std::int32_t gap = 0; gap <= n; ++gap) {
            const std::int32_t binary = ReferenceBinary(values, 10 * gap - 5).comparisons;
            notHeld = {std::min(notHeld.fewest, binary), std::max(notHeld.most, binary)};
        }
        const double count = n;
        if (n <= 1000) {
            ASSERT_DOUBLE_EQ(ExpectedComparisons(SearchAlgorithm::Linear, SearchCase::Average, n),
                             static_cast<double>(linearSum) / count);
        }
        ASSERT_DOUBLE_EQ(ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Average, n),
                         static_cast<double>(binarySum) / count)
            << "N = " << n;
        ASSERT_EQ(ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Worst, n),
                  std::max(binaryMost, notHeld.most));
        ASSERT_EQ(NotHeldComparisons(SearchAlgorithm::Binary, n), notHeld) << "N = " << n;
        ASSERT_EQ(ExpectedComparisons(SearchAlgorithm::Linear, SearchCase::Worst, n), n);
        for (const SearchAlgorithm a : kAllAlgorithms)
            ASSERT_EQ(ExpectedComparisons(a, SearchCase::Best, n), 1);
    }
}

struct LogCase {
    std::int32_t n;
    std::int32_t floorLog2;
};

class FloorLog2Table : public testing::TestWithParam<LogCase> {};

TEST_P(FloorLog2Table, IsTheExponentOfTheHighestPowerOfTwoNotAbove) {
    EXPECT_EQ(FloorLog2(GetParam().n), GetParam().floorLog2);
}

INSTANTIATE_TEST_SUITE_P(Powers, FloorLog2Table,
                         testing::Values(LogCase{1, 0}, LogCase{2, 1}, LogCase{3, 1}, LogCase{4, 2},
                                         LogCase{1000, 9}, LogCase{1023, 9}, LogCase{1024, 10},
                                         LogCase{999'999, 19}, LogCase{1 << 30, 30}));

// The figures the lesson quotes: a million values take at most 20
// comparisons where the linear search takes a million.
TEST(ExpectedCounts, TheLessonsFigures) {
    EXPECT_EQ(ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Worst, 1000), 10);
    EXPECT_EQ(ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Worst, 999'999), 20);
    EXPECT_EQ(ExpectedComparisons(SearchAlgorithm::Linear, SearchCase::Worst, 1000), 1000);
    EXPECT_DOUBLE_EQ(ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Average, 7),
                     (1 + 2 * 2 + 4 * 3) / 7.0);
    EXPECT_EQ(NotHeldComparisons(SearchAlgorithm::Linear, 20), (CountRange{20, 20}));
    EXPECT_EQ(NotHeldComparisons(SearchAlgorithm::Binary, 7), (CountRange{3, 3}));
    EXPECT_EQ(NotHeldComparisons(SearchAlgorithm::Binary, 8), (CountRange{3, 4}));
}

}  // namespace
