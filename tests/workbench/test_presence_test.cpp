#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "fills.h"
#include "presence_test.h"
#include "recording_listing.h"
#include "reference_scan.h"
#include "scripted_clock.h"
#include "workbench_fixture.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

const TimeOfDay kStartReading{10, 15, 59, 900};
const TimeOfDay kEndReading{10, 16, 0, 100};

class PresenceTestFixture : public WorkbenchFixture {
protected:
    // One presence test, with a clock scripted for its start and end reading.
    static PresenceResult TimedPresenceTest(std::int32_t searched) {
        const ScriptedClock clock({kStartReading, kEndReading});
        UseClock(clock);
        const PresenceResult result = PresenceTest(searched);
        UseClock(SystemClock());
        return result;
    }

    static void ExpectResult(std::int32_t searched, bool found, std::int32_t count) {
        const PresenceResult result = TimedPresenceTest(searched);
        EXPECT_EQ(result.found, found) << "searching " << searched;
        EXPECT_EQ(result.ComparisonCount, count) << "searching " << searched;
        const PresenceResult scan = ScanForPresence(searched);
        EXPECT_EQ(scan.found, found) << "the scan alone, searching " << searched;
        EXPECT_EQ(scan.ComparisonCount, count) << "the scan alone, searching " << searched;
    }
};

// A store of zeros at positions 0..N+10 with the searched value placed at
// some positions.
struct PlacementCase {
    std::string name;
    std::int32_t dimension;
    std::int32_t searched;
    std::vector<std::int32_t> positions;
    bool found;
    std::int32_t count;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class PresencePlacement : public PresenceTestFixture,
                          public testing::WithParamInterface<PlacementCase> {};

TEST_P(PresencePlacement, CountsThePositionsCompared) {
    const PlacementCase& c = GetParam();
    const std::int32_t last = std::min(c.dimension + 10, kTestArraySize - 1);
    std::fill(TestArray.begin(), TestArray.begin() + last + 1, 0);
    for (const std::int32_t p : c.positions) {
        TestArray[p] = c.searched;
    }
    Dimension = c.dimension;

    ExpectResult(c.searched, c.found, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PresencePlacement,
    testing::Values(
        PlacementCase{"AtPositionZero", 20, 7, {0}, true, 1},
        PlacementCase{"FirstOfSeveral", 20, 7, {3, 5, 8}, true, 4},
        PlacementCase{"OnlyAtNMinusOne", 20, 7, {19}, true, 20},
        PlacementCase{"OnlyAtN", 20, 7, {20}, false, 20},
        PlacementCase{"OnlyAboveN", 20, 7, {25}, false, 20},
        PlacementCase{"Absent", 20, 7, {}, false, 20},
        PlacementCase{"AtNMinusOneAndN", 20, 7, {19, 20}, true, 20},
        PlacementCase{"SmallestDimension", 10, 7, {9}, true, 10},
        PlacementCase{"ZeroEverywhere", 20, 0, {}, true, 1},
        PlacementCase{"NegativeValue", 20, -1, {11}, true, 12},
        PlacementCase{"SmallestInteger", 20, kMin, {12}, true, 13},
        PlacementCase{"LargestInteger", 20, kMax, {13}, true, 14},
        PlacementCase{"LargestDimensionLastExamined",
                      kMaxDimension,
                      7,
                      {kMaxDimension - 1},
                      true,
                      kMaxDimension},
        PlacementCase{
            "LargestDimensionOnlyAtN", kMaxDimension, 7, {kMaxDimension}, false, kMaxDimension}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(PresenceTestFixture, AfterTheStartUpFindsZeroAtOnceAndNothingElse) {
    Dimension = 1000;
    RecordingListing listing;
    ZeroFill(listing);

    ExpectResult(0, true, 1);
    ExpectResult(5, false, 1000);
    ExpectResult(-1, false, 1000);
}

TEST_F(PresenceTestFixture, AfterARandomFillTheLastWrittenValueIsNotExamined) {
    Dimension = 10;
    RandomSeed = 12'345'678;
    RecordingListing listing;
    RandomFill(listing);  // 2, 0, -8, 8, -3, -4, -6, -3, 4, 7 and -10 at position 10

    ExpectResult(-10, false, 10);
    ExpectResult(7, true, 10);
    ExpectResult(2, true, 1);
    ExpectResult(-3, true, 5);
}

TEST_F(PresenceTestFixture, FindsTheStartValueOfAMonotoneRunAtOnce) {
    Dimension = 10;
    RandomSeed = 12'345'678;
    RecordingListing ascending;
    AscendingFill(ascending);  // 6, 11, 12, ..., 39, 47 and 47 at position 10

    ExpectResult(6, true, 1);
    ExpectResult(47, true, 10);

    RandomSeed = 12'345'678;
    RecordingListing descending;
    DescendingFill(descending);  // 6, 1, 0, ..., -27, -35 and -35 at position 10

    ExpectResult(6, true, 1);
    ExpectResult(-35, true, 10);
    ExpectResult(-36, false, 10);
}

TEST_F(PresenceTestFixture, AGrownDimensionExaminesWhatAnEarlierFillLeft) {
    Dimension = 40;
    RecordingListing sameValue;
    SameValueFill(sameValue, 9);
    Dimension = 10;
    RecordingListing zeros;
    ZeroFill(zeros);

    ExpectResult(9, false, 10);

    Dimension = 40;
    ExpectResult(9, true, 12);
    ExpectResult(0, true, 1);
}

TEST_F(PresenceTestFixture, ChangesNoStateAndRepeatsItsAnswer) {
    Dimension = 50;
    RandomSeed = 777;
    RecordingListing listing;
    RandomFill(listing);
    const std::vector<std::int32_t> before(TestArray.begin(), TestArray.begin() + 60);
    const std::uint32_t seedBefore = RandomSeed;

    const PresenceResult first = TimedPresenceTest(TestArray[30]);
    const PresenceResult second = TimedPresenceTest(TestArray[30]);

    EXPECT_EQ(std::vector<std::int32_t>(TestArray.begin(), TestArray.begin() + 60), before);
    EXPECT_EQ(Dimension, 50);
    EXPECT_EQ(RandomSeed, seedBefore);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.found, second.found);
    EXPECT_EQ(first.ComparisonCount, second.ComparisonCount);
}

TEST_F(PresenceTestFixture, ReadsTheLocalClockOnceBeforeAndOnceAfterTheScan) {
    Dimension = 20;
    const ScriptedClock clock({kStartReading, kEndReading});
    UseClock(clock);
    const PresenceResult result = PresenceTest(3);

    EXPECT_EQ(result.start, kStartReading);
    EXPECT_EQ(result.end, kEndReading);
    EXPECT_EQ(clock.localReads, 2u);
    EXPECT_EQ(clock.utcReads, 0u);
}

TEST_F(PresenceTestFixture, TheScanAloneReadsNoClock) {
    Dimension = 20;
    std::fill(TestArray.begin(), TestArray.begin() + 21, 0);
    const ScriptedClock clock({kStartReading, kEndReading});
    UseClock(clock);
    const PresenceResult result = ScanForPresence(0);
    UseClock(SystemClock());

    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.ComparisonCount, 1);
    EXPECT_EQ(clock.localReads + clock.utcReads, 0u);
    EXPECT_EQ(result.start, TimeOfDay());
    EXPECT_EQ(result.end, TimeOfDay());
}

// The start reading puts the searched value at position 0 and the end reading
// takes it away again: only a scan that runs between the two finds it, and
// finds it at once.
TEST_F(PresenceTestFixture, ScansBetweenTheStartAndTheEndReading) {
    Dimension = 20;
    std::fill(TestArray.begin(), TestArray.begin() + 21, 0);
    ScriptedClock clock({kStartReading, kEndReading});
    clock.OnLocalReading = [](std::size_t reading) { TestArray[0] = reading == 0 ? 7 : 0; };
    UseClock(clock);

    const PresenceResult result = PresenceTest(7);

    EXPECT_TRUE(result.found) << "the scan did not run between the two readings";
    EXPECT_EQ(result.ComparisonCount, 1) << "the scan did not run between the two readings";
    EXPECT_EQ(result.start, kStartReading);
    EXPECT_EQ(result.end, kEndReading);
}

struct FillCase {
    const char* name;
    void (*fill)(RecordingListing&);
    std::int32_t dimension;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name << ' ' << c.dimension; }

class PresenceAfterFill : public PresenceTestFixture,
                          public testing::WithParamInterface<FillCase> {};

// Every value of the fill and every value just beside its range, searched in
// what the fill left, as a plain loop over positions 0..N-1 answers.
TEST_P(PresenceAfterFill, AnswersAsAPlainLoopDoes) {
    Dimension = GetParam().dimension;
    RandomSeed = 4'711;
    RecordingListing listing;
    GetParam().fill(listing);
    const auto [lowest, highest] =
        std::minmax_element(TestArray.begin(), TestArray.begin() + Dimension + 1);

    for (std::int32_t searched = *lowest - 1; searched <= *highest + 1; ++searched) {
        const ExpectedPresence expected = ReferenceScan(searched, Dimension);
        ExpectResult(searched, expected.found, expected.count);
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, PresenceAfterFill,
                         testing::Values(FillCase{"Random", RandomFill<RecordingListing>, 10},
                                         FillCase{"Random", RandomFill<RecordingListing>, 1000},
                                         FillCase{"Ascending", AscendingFill<RecordingListing>, 37},
                                         FillCase{"Descending", DescendingFill<RecordingListing>,
                                                  500}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             return std::string(info.param.name) +
                                    std::to_string(info.param.dimension);
                         });

}  // namespace
