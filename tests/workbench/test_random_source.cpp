#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "random_source.h"
#include "scripted_clock.h"
#include "workbench_fixture.h"

namespace {

using RandomSource = WorkbenchFixture;

TEST_F(RandomSource, FromSeedZeroTheFirstDrawsBelowTenAreZeroZeroEight) {
    RandomSeed = 0;
    EXPECT_EQ(RandomBelow(10), 0);
    EXPECT_EQ(RandomSeed, 1u);
    EXPECT_EQ(RandomBelow(10), 0);
    EXPECT_EQ(RandomSeed, 134'775'814u);
    EXPECT_EQ(RandomBelow(10), 8);
    EXPECT_EQ(RandomSeed, 3'698'175'007u);
}

TEST_F(RandomSource, AdvancesTheSeedBeforeFormingTheResult) {
    RandomSeed = 12'345'678;
    EXPECT_EQ(RandomBelow(20), 12);
    EXPECT_EQ(RandomSeed, 2'689'212'039u);

    RandomSeed = 12'345'678;
    EXPECT_EQ(RandomBelow(10), 6);
    EXPECT_EQ(RandomSeed, 2'689'212'039u);
}

// The seeds whose successor is the largest and the smallest state.
constexpr std::uint32_t kBeforeLargestState = 1'298'181'734;
constexpr std::uint32_t kBeforeStateZero = 649'090'867;

struct BoundCase {
    std::int32_t k;
    std::int32_t fromLargestState;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << "k = " << c.k; }

class RandomBelowBounds : public WorkbenchFixture, public testing::WithParamInterface<BoundCase> {};

TEST_P(RandomBelowBounds, LargestStateGivesKMinusOneAndStateZeroGivesZero) {
    RandomSeed = kBeforeLargestState;
    EXPECT_EQ(RandomBelow(GetParam().k), GetParam().fromLargestState);
    EXPECT_EQ(RandomSeed, 0xFFFF'FFFFu);

    RandomSeed = kBeforeStateZero;
    EXPECT_EQ(RandomBelow(GetParam().k), 0);
    EXPECT_EQ(RandomSeed, 0u);
}

INSTANTIATE_TEST_SUITE_P(UsedAndExtremeBounds, RandomBelowBounds,
                         testing::Values(BoundCase{1, 0}, BoundCase{10, 9}, BoundCase{20, 19},
                                         BoundCase{1'999'998, 1'999'997},
                                         BoundCase{std::numeric_limits<std::int32_t>::max(),
                                                   std::numeric_limits<std::int32_t>::max() - 1}));

struct SeedCase {
    TimeOfDay utc;
    std::uint32_t seed;
};

void PrintTo(const SeedCase& c, std::ostream* out) { *out << "seed " << c.seed; }

class SeedFromClockTable : public WorkbenchFixture, public testing::WithParamInterface<SeedCase> {};

TEST_P(SeedFromClockTable, TakesTheMillisecondsSinceMidnightUtc) {
    // The local reading differs, so a seed taken from it would show.
    const ScriptedClock clock({TimeOfDay{13, 14, 15, 16}}, {GetParam().utc});
    UseClock(clock);
    RandomSeed = 4'242;

    SeedFromClock();

    EXPECT_EQ(RandomSeed, GetParam().seed);
    EXPECT_EQ(clock.utcReads, 1u);
    EXPECT_EQ(clock.localReads, 0u);
}

INSTANTIATE_TEST_SUITE_P(Readings, SeedFromClockTable,
                         testing::Values(SeedCase{TimeOfDay{0, 0, 0, 0}, 0},
                                         SeedCase{TimeOfDay{3, 25, 45, 678}, 12'345'678},
                                         SeedCase{TimeOfDay{23, 59, 59, 999}, 86'399'999},
                                         SeedCase{TimeOfDay{0, 0, 1, 0}, 1'000},
                                         SeedCase{TimeOfDay{0, 1, 0, 0}, 60'000},
                                         SeedCase{TimeOfDay{1, 0, 0, 0}, 3'600'000}));

}  // namespace
