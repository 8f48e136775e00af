#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "reference_searches.h"
#include "search.h"

namespace {

constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

bool Holds(const std::vector<std::int32_t>& values, std::int32_t number) {
    return std::find(values.begin(), values.end(), number) != values.end();
}

std::int32_t Number(SearchAlgorithm a, SearchCase c, const std::vector<std::int32_t>& values) {
    std::uint32_t seed = 7u;
    return CaseNumber(a, c, values, seed);
}

struct NotHeldCase {
    const char* name;
    std::vector<std::int32_t> values;
    std::int32_t expected;
};

class NotHeld : public testing::TestWithParam<NotHeldCase> {};

// Above the largest where there is room; below the smallest where the
// largest integer is held; between the ends where both are held.
TEST_P(NotHeld, IsANumberTheArrayDoesNotHold) {
    const std::int32_t number = NumberNotHeld(GetParam().values);
    EXPECT_EQ(number, GetParam().expected);
    EXPECT_FALSE(Holds(GetParam().values, number));
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, NotHeld,
    testing::Values(NotHeldCase{"one", {5}, 6}, NotHeldCase{"unsorted", {3, 8, 3, 9}, 10},
                    NotHeldCase{"largest_held", {kLargest, 5, kLargest}, 4},
                    NotHeldCase{
                        "both_ends_held", {kLargest, kSmallest, kSmallest + 1, 7}, kSmallest + 2},
                    NotHeldCase{"ends_only", {kSmallest, kLargest}, kSmallest + 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The best case is the value compared first, found by one comparison.
TEST(CaseNumbers, TheBestCaseIsTheFirstValueCompared) {
    const std::vector<std::int32_t> values = {2, 3, 5, 7, 11, 13, 17, 19};
    EXPECT_EQ(Number(SearchAlgorithm::Linear, SearchCase::Best, values), 2);
    EXPECT_EQ(Number(SearchAlgorithm::Binary, SearchCase::Best, values), 7);
    for (const SearchAlgorithm a : kAllAlgorithms) {
        const std::int32_t best = Number(a, SearchCase::Best, values);
        EXPECT_EQ(CountComparisons(a, values, best).comparisons, 1) << AlgorithmName(a);
    }
}

// The worst case is a number not held that takes the most comparisons:
// N for the linear search, ⌊log₂ N⌋ + 1 for the binary one, also where the
// largest integer is held and no number above it exists.
TEST(CaseNumbers, TheWorstCaseTakesTheMostComparisons) {
    for (const std::int32_t n : {1, 2, 3, 5, 8, 20, 1000}) {
        std::vector<std::int32_t> values;
        for (std::int32_t p = 0; p < n; ++p) values.push_back(4 * p);
        for (const bool topHeld : {false, true}) {
            if (topHeld) values.back() = kLargest;
            for (const SearchAlgorithm a : kAllAlgorithms) {
                const std::int32_t worst = Number(a, SearchCase::Worst, values);
                EXPECT_FALSE(Holds(values, worst));
                const std::int32_t counted = CountComparisons(a, values, worst).comparisons;
                std::int32_t most = 0;
                for (std::int32_t x = -1; x <= 4 * n; ++x) {
                    if (!Holds(values, x))
                        most = std::max(most, CountComparisons(a, values, x).comparisons);
                }
                EXPECT_EQ(counted, most) << AlgorithmName(a) << ", N = " << n;
                if (!topHeld) {
                    EXPECT_EQ(counted, ExpectedComparisons(a, SearchCase::Worst, n));
                }
            }
        }
    }
}

// The average case draws every position, the last one included, for both.
TEST(CaseNumbers, TheAverageCaseReachesEveryPositionTheLastIncluded) {
    const std::vector<std::int32_t> values = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (const SearchAlgorithm a : kAllAlgorithms) {
        std::uint32_t seed = 1u;
        std::set<std::int32_t> seen;
        for (int draw = 0; draw < 500; ++draw)
            seen.insert(CaseNumber(a, SearchCase::Average, values, seed));
        EXPECT_EQ(seen, std::set<std::int32_t>(values.begin(), values.end())) << AlgorithmName(a);
    }
}

// The draw advances the generator state handed to it, as the program's own
// generator advances.
TEST(CaseNumbers, TheAverageDrawAdvancesTheSeed) {
    const std::vector<std::int32_t> values(100, 0);
    std::uint32_t seed = 99u;
    std::uint32_t alike = 99u;
    CaseNumber(SearchAlgorithm::Linear, SearchCase::Average, values, seed);
    NextBelow(alike, 100);
    EXPECT_EQ(seed, alike);
}

}  // namespace
