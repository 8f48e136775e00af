#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fills.h"
#include "recording_listing.h"
#include "refusing_listing.h"
#include "workbench_fixture.h"

namespace {

constexpr std::uint32_t kTestSeed = 12'345'678;
constexpr std::int32_t kSmallDimension = 10;
constexpr std::int32_t kMarkedUpTo = 30;
constexpr std::int32_t kSameValue = std::numeric_limits<std::int32_t>::min();

// A fill by kind, or the zero fill beside them.
using Fill = std::optional<FillKind>;
constexpr Fill kZeroFill = std::nullopt;

template <ValueListing Listing>
void RunFill(Fill fill, Listing& listing) {
    if (fill == kZeroFill) {
        ZeroFill(listing);
        return;
    }
    FillOfKind(*fill, listing, kSameValue);
}

std::uint32_t SeedAfterDraws(std::uint32_t seed, std::int32_t draws) {
    for (std::int32_t draw = 0; draw < draws; ++draw) {
        seed = seed * 134'775'813u + 1u;
    }
    return seed;
}

std::vector<std::int32_t> Positions(std::int32_t first, std::int32_t last) {
    return std::vector<std::int32_t>(TestArray.begin() + first, TestArray.begin() + last + 1);
}

// What a fill writes to positions 0..10 from the test seed at N = 10, and
// how many draws it makes.
struct FillCase {
    std::string name;
    Fill fill;
    std::vector<std::int32_t> written;
    std::int32_t draws;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

const std::vector<FillCase> kFillCases = {
    {"Random", FillKind::Random, {2, 0, -8, 8, -3, -4, -6, -3, 4, 7, -10}, 11},
    {"Ascending", FillKind::Ascending, {6, 11, 12, 21, 24, 27, 29, 32, 39, 47, 47}, 11},
    {"Descending", FillKind::Descending, {6, 1, 0, -9, -12, -15, -17, -20, -27, -35, -35}, 11},
    {"SameValue", FillKind::SameValue, std::vector<std::int32_t>(11, kSameValue), 0},
    {"Zero", kZeroFill, std::vector<std::int32_t>(11, 0), 0},
};

std::string CaseName(const testing::TestParamInfo<FillCase>& info) { return info.param.name; }

// The first values of a case, as the fill writes or lists them.
std::vector<std::int32_t> FirstValues(const FillCase& c, std::int32_t count) {
    return std::vector<std::int32_t>(c.written.begin(), c.written.begin() + count);
}

// The test seed at N = 10, with positions 0..30 marked as not yet written.
class SmallDimension : public WorkbenchFixture {
protected:
    void SetUp() override {
        Dimension = kSmallDimension;
        RandomSeed = kTestSeed;
        MarkPositions(0, kMarkedUpTo);
    }
};

class SmallFill : public SmallDimension, public testing::WithParamInterface<FillCase> {};

TEST_P(SmallFill, WritesZeroToNAndListsZeroToNMinusOne) {
    RecordingListing listing;
    RunFill(GetParam().fill, listing);

    EXPECT_EQ(Positions(0, kSmallDimension), GetParam().written);
    EXPECT_EQ(listing.values, FirstValues(GetParam(), kSmallDimension));
    EXPECT_EQ(RandomSeed, SeedAfterDraws(kTestSeed, GetParam().draws));
    EXPECT_EQ(Dimension, kSmallDimension);
    for (std::int32_t p = kSmallDimension + 1; p <= kMarkedUpTo; ++p) {
        EXPECT_EQ(TestArray[p], Mark(p)) << "position " << p;
    }
}

// Checks at every line that its position is written and the next one is not.
class ProbingListing {
public:
    void Append(std::int32_t value) {
        const auto p = static_cast<std::int32_t>(lines.size());
        lines.push_back(value);
        if (TestArray[p] != value || TestArray[p + 1] != WorkbenchFixture::Mark(p + 1)) {
            outOfStep.push_back(p);
        }
    }

    std::vector<std::int32_t> lines;
    std::vector<std::int32_t> outOfStep;
};

TEST_P(SmallFill, ListsEachPositionRightAfterWritingIt) {
    ProbingListing listing;
    RunFill(GetParam().fill, listing);

    EXPECT_EQ(listing.lines.size(), static_cast<std::size_t>(kSmallDimension));
    EXPECT_EQ(listing.outOfStep, std::vector<std::int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(FromTheTestSeed, SmallFill, testing::ValuesIn(kFillCases), CaseName);

class RefusedFill : public SmallDimension,
                    public testing::WithParamInterface<std::tuple<FillCase, std::int32_t>> {};

TEST_P(RefusedFill, StopsAtTheRefusedLine) {
    const auto& [fillCase, accepted] = GetParam();
    RefusingListing listing(static_cast<std::size_t>(accepted));

    EXPECT_THROW(RunFill(fillCase.fill, listing), ListingFull);

    EXPECT_EQ(listing.values, FirstValues(fillCase, accepted));
    EXPECT_EQ(Positions(0, accepted), FirstValues(fillCase, accepted + 1));
    for (std::int32_t p = accepted + 1; p <= kMarkedUpTo; ++p) {
        EXPECT_EQ(TestArray[p], Mark(p)) << "position " << p;
    }
    const std::int32_t draws = fillCase.draws > 0 ? accepted + 1 : 0;
    EXPECT_EQ(RandomSeed, SeedAfterDraws(kTestSeed, draws));
}

std::string RefusalName(const testing::TestParamInfo<std::tuple<FillCase, std::int32_t>>& info) {
    return std::get<0>(info.param).name + "_After" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AfterSomeLines, RefusedFill,
                         testing::Combine(testing::ValuesIn(kFillCases),
                                          testing::Values(0, 1, 5, 9)),
                         RefusalName);

using FillSequence = WorkbenchFixture;

TEST_F(FillSequence, ConsecutiveFillsDrawFromOneSequence) {
    Dimension = kSmallDimension;
    RandomSeed = kTestSeed;
    RecordingListing first;
    RandomFill(first);
    RecordingListing second;
    AscendingFill(second);
    SameValueFill(second, 3);
    RecordingListing third;
    DescendingFill(third);

    EXPECT_EQ(RandomSeed, SeedAfterDraws(kTestSeed, 33));
}

TEST_F(FillSequence, ZeroFillAtASmallerDimensionKeepsTheRestOfAnEarlierFill) {
    Dimension = 5000;
    RandomSeed = kTestSeed;
    RecordingListing randomListing;
    RandomFill(randomListing);
    const std::vector<std::int32_t> randomValues = Positions(0, 5000);

    Dimension = 2000;
    RecordingListing zeroListing;
    ZeroFill(zeroListing);

    EXPECT_EQ(Positions(0, 2000), std::vector<std::int32_t>(2001, 0));
    EXPECT_EQ(Positions(2001, 5000),
              std::vector<std::int32_t>(randomValues.begin() + 2001, randomValues.end()));
    EXPECT_EQ(zeroListing.values, std::vector<std::int32_t>(2000, 0));
}

// Fills at the largest dimension, which write every position of the store.
class LargestFill : public WorkbenchFixture {
protected:
    void SetUp() override {
        Dimension = kMaxDimension;
        RandomSeed = kTestSeed;
        MarkPositions(0, kMaxDimension);
    }

    void FillAndCheckListing(Fill fill) {
        RunFill(fill, listing_);
        ASSERT_EQ(listing_.values.size(), static_cast<std::size_t>(kMaxDimension));
        ASSERT_EQ(listing_.values, Positions(0, kMaxDimension - 1));
    }

    // The smallest and largest step between neighbouring positions.
    static std::pair<std::int32_t, std::int32_t> StepRange() {
        std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
        std::int32_t largest = std::numeric_limits<std::int32_t>::min();
        for (std::int32_t p = 1; p < kTestArraySize; ++p) {
            const std::int32_t step = TestArray[p] - TestArray[p - 1];
            smallest = std::min(smallest, step);
            largest = std::max(largest, step);
        }
        return {smallest, largest};
    }

private:
    RecordingListing listing_;
};

TEST_F(LargestFill, RandomValuesStayWithinMinusNToNMinusOne) {
    FillAndCheckListing(FillKind::Random);
    const auto [low, high] = std::minmax_element(TestArray.begin(), TestArray.end());
    EXPECT_GE(*low, -kMaxDimension);
    EXPECT_LE(*high, kMaxDimension - 1);
    EXPECT_EQ(RandomSeed, SeedAfterDraws(kTestSeed, kTestArraySize));
}

TEST_F(LargestFill, AscendingRunNeverDecreasesNorExceedsItsBound) {
    FillAndCheckListing(FillKind::Ascending);
    EXPECT_GE(TestArray[0], 0);
    EXPECT_LE(TestArray[0], kMaxDimension - 1);
    const auto [smallestStep, largestStep] = StepRange();
    EXPECT_GE(smallestStep, 0);
    EXPECT_LE(largestStep, 9);
    EXPECT_LE(TestArray[kMaxDimension], 9'999'989);
    EXPECT_EQ(RandomSeed, SeedAfterDraws(kTestSeed, kTestArraySize));
}

TEST_F(LargestFill, DescendingRunNeverIncreasesNorFallsBelowItsBound) {
    FillAndCheckListing(FillKind::Descending);
    EXPECT_GE(TestArray[0], 0);
    EXPECT_LE(TestArray[0], kMaxDimension - 1);
    const auto [smallestStep, largestStep] = StepRange();
    EXPECT_GE(smallestStep, -9);
    EXPECT_LE(largestStep, 0);
    EXPECT_GE(TestArray[kMaxDimension], -8'999'991);
    EXPECT_EQ(RandomSeed, SeedAfterDraws(kTestSeed, kTestArraySize));
}

TEST_F(LargestFill, SameValueAndZeroFillsWriteEveryPosition) {
    FillAndCheckListing(FillKind::SameValue);
    EXPECT_EQ(std::count(TestArray.begin(), TestArray.end(), kSameValue), kTestArraySize);

    RecordingListing zeroListing;
    ZeroFill(zeroListing);
    EXPECT_EQ(std::count(TestArray.begin(), TestArray.end(), 0), kTestArraySize);
    EXPECT_EQ(zeroListing.values.size(), static_cast<std::size_t>(kMaxDimension));
    EXPECT_EQ(RandomSeed, kTestSeed);
}

TEST(FillNames, AreTheFillCommandsWords) {
    EXPECT_EQ(FillName(FillKind::Random), "Zufallszahlen");
    EXPECT_EQ(FillName(FillKind::Ascending), "Aufsteigend");
    EXPECT_EQ(FillName(FillKind::Descending), "Absteigend");
    EXPECT_EQ(FillName(FillKind::SameValue), "Gleiche Elemente");
}

}  // namespace
