#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "reference_searches.h"
#include "search.h"
#include "workbench.h"
#include "workbench_fixture.h"

namespace {

// Every dimension up to 5000, fewer in the sanitizer build (CMake says).
constexpr std::int32_t kLargestTested = SUCHEN_LARGEST_TESTED_DIMENSION;
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// n distinct odd values, ascending: the even numbers between and around them
// are not held.
std::vector<std::int32_t> OddValues(std::int32_t n) {
    std::vector<std::int32_t> values;
    for (std::int32_t p = 0; p < n; ++p) values.push_back(2 * p + 1);
    return values;
}

std::int32_t LogFloor(std::int32_t n) {
    return static_cast<std::int32_t>(std::floor(std::log2(n)));
}

ReferenceAnswer Answer(SearchCount count) { return {count.found, count.comparisons}; }

ReferenceAnswer Answer(const SearchTrace& trace) { return {trace.found, trace.Comparisons()}; }

// The binary search at every dimension from 1 to 5000, for the value at every
// position and for every number not held, below, between and above them.
TEST(BinarySearch, AgreesWithTheReferenceAtEveryPositionOfEveryDimension) {
    for (std::int32_t n = 1; n <= kLargestTested; ++n) {
        const std::vector<std::int32_t> values = OddValues(n);
        std::int32_t most = 0;
        for (std::int32_t searched = 0; searched <= 2 * n; ++searched) {
            const ReferenceAnswer expected = ReferenceBinary(values, searched);
            const ReferenceAnswer counted = Answer(BinaryCount(values, searched));
            ASSERT_EQ(counted, expected) << "N = " << n << ", gesucht " << searched;
            ASSERT_EQ(counted.found, searched % 2 == 1);
            if (counted.found) {
                ASSERT_LE(counted.comparisons, LogFloor(n) + 1) << "N = " << n;
            } else {
                ASSERT_GE(counted.comparisons, LogFloor(n)) << "N = " << n;
                ASSERT_LE(counted.comparisons, LogFloor(n) + 1) << "N = " << n;
            }
            most = std::max(most, counted.comparisons);
        }
        EXPECT_EQ(most, LogFloor(n) + 1) << "N = " << n;
        // Above every value it goes right at each probe: the worst case.
        EXPECT_EQ(BinaryCount(values, 2 * n + 1).comparisons, LogFloor(n) + 1) << "N = " << n;
        EXPECT_EQ(BinaryCount(values, kLargest).comparisons, LogFloor(n) + 1) << "N = " << n;
        EXPECT_EQ(BinaryCount(values, 1).comparisons == 1, n <= 2) << "N = " << n;
        EXPECT_EQ(BinaryCount(values, values[static_cast<std::size_t>((n - 1) / 2)]).comparisons,
                  1);
    }
}

// The linear search at every dimension from 1 to 5000 and every position,
// against the reference loop; numbers not held take all N comparisons.
TEST(LinearSearch, AgreesWithTheReferenceAtEveryPositionOfEveryDimension) {
    for (std::int32_t n = 1; n <= kLargestTested; ++n) {
        const std::vector<std::int32_t> values = OddValues(n);
        for (std::int32_t p = 0; p < n; ++p) {
            const std::int32_t searched = values[static_cast<std::size_t>(p)];
            const SearchCount counted = LinearCount(values, searched);
            ASSERT_TRUE(counted.found);
            ASSERT_EQ(counted.comparisons, p + 1) << "N = " << n;
        }
        for (const std::int32_t absent : {0, 2 * (n / 2), 2 * n, kSmallest, kLargest}) {
            ASSERT_EQ(Answer(LinearCount(values, absent)), ReferenceLinear(values, absent))
                << "N = " << n << ", gesucht " << absent;
            ASSERT_EQ(LinearCount(values, absent).comparisons, n);
        }
    }
}

class PresenceTestAgreement : public WorkbenchFixture {};

// On the workbench's own fills the linear search counts exactly what the
// presence test counts, for every value held and for numbers not held.
TEST_F(PresenceTestAgreement, TheLinearCountIsThePresenceTestsCount) {
    for (const FillKind fill : kFillKinds) {
        for (const std::int32_t n : {10, 137, 1000}) {
            Dimension = n;
            RandomSeed = 12345u + static_cast<std::uint32_t>(n);
            SilentListing listing;
            FillOfKind(fill, listing, -7);
            for (std::int32_t p = 0; p < n; ++p) {
                const std::int32_t searched = TestArray[static_cast<std::size_t>(p)];
                const PresenceResult presence = PresenceTest(searched);
                const SearchCount counted =
                    CountComparisons(SearchAlgorithm::Linear, ValuesInUse(), searched);
                ASSERT_EQ(counted.comparisons, presence.ComparisonCount) << FillName(fill);
                ASSERT_TRUE(counted.found);
            }
            const std::int32_t absent = NumberNotHeld(ValuesInUse());
            EXPECT_EQ(LinearCount(ValuesInUse(), absent).comparisons,
                      PresenceTest(absent).ComparisonCount);
        }
    }
}

// The ends of the integer range held, at the ends of the array and between.
TEST(BothSearches, FindTheEndsOfTheIntegerRange) {
    for (const std::int32_t n : {1, 2, 3, 4, 7, 8, 100, 1000}) {
        std::vector<std::int32_t> values = OddValues(n);
        values.front() = kSmallest;
        if (n > 1) values.back() = kLargest;
        for (const std::int32_t end : {kSmallest, kLargest}) {
            const bool held = end == kSmallest || n > 1;
            EXPECT_EQ(Answer(BinaryCount(values, end)), ReferenceBinary(values, end)) << n;
            EXPECT_EQ(Answer(LinearCount(values, end)), ReferenceLinear(values, end)) << n;
            EXPECT_EQ(BinaryCount(values, end).found, held) << n;
            EXPECT_EQ(LinearCount(values, end).found, held) << n;
        }
    }
}

// A trace makes the comparisons the count makes, each at the middle of the
// range still open, each narrowing it as the outcome says.
TEST(SearchTraces, NarrowTheRangeAsEachOutcomeSays) {
    for (std::int32_t n = 1; n <= 300; ++n) {
        const std::vector<std::int32_t> values = OddValues(n);
        for (std::int32_t searched = -1; searched <= 2 * n + 1; ++searched) {
            const SearchTrace binary = TraceSearch(SearchAlgorithm::Binary, values, searched);
            ASSERT_EQ(Answer(binary), Answer(BinaryCount(values, searched)));
            Range open{0, n - 1};
            for (const Probe& probe : binary.probes) {
                ASSERT_EQ(probe.before, open);
                ASSERT_EQ(probe.position, (open.left + open.right) / 2);
                ASSERT_EQ(probe.value, values[static_cast<std::size_t>(probe.position)]);
                if (probe.outcome == Outcome::Smaller) open.left = probe.position + 1;
                if (probe.outcome == Outcome::Larger) open.right = probe.position - 1;
                ASSERT_EQ(probe.after, open);
            }
            const SearchTrace linear = TraceSearch(SearchAlgorithm::Linear, values, searched);
            ASSERT_EQ(Answer(linear), ReferenceLinear(values, searched));
            for (std::size_t p = 0; p < linear.probes.size(); ++p) {
                const Probe& probe = linear.probes[p];
                ASSERT_EQ(probe.position, static_cast<std::int32_t>(p));
                ASSERT_EQ(probe.before, (Range{probe.position, n - 1}));
                ASSERT_EQ(probe.outcome == Outcome::Equal, probe.value == searched);
            }
        }
    }
}

// Among equal values the binary search answers JA at the first probe that
// hits one, which need not be the first of them.
TEST(BinarySearch, FindsSomeOfEqualValuesNotTheFirst) {
    const std::vector<std::int32_t> values = {1, 4, 4, 4, 4, 4, 9};
    const SearchTrace trace = BinaryTrace(values, 4);
    ASSERT_TRUE(trace.found);
    EXPECT_EQ(trace.Comparisons(), 1);
    EXPECT_EQ(trace.probes.back().position, 3);
    EXPECT_EQ(LinearTrace(values, 4).probes.back().position, 1);
}

}  // namespace
