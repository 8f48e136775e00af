#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "scripted_clock.h"
#include "steps.h"
#include "workbench.h"
#include "workbench_fixture.h"

namespace {

using DirectFillCall = void (*)(SilentListing&);

// Each fill of the set-up beside the workbench's fill it must run.
constexpr std::array<std::pair<FillKind, DirectFillCall>, 4> kWorkbenchFills = {{
    {FillKind::Random, &RandomFill<SilentListing>},
    {FillKind::Ascending, &AscendingFill<SilentListing>},
    {FillKind::Descending, &DescendingFill<SilentListing>},
    {FillKind::SameValue, [](SilentListing& listing) { SameValueFill(listing, 99); }},
}};

// What the workbench's fill writes when called directly with the same
// dimension and start value.
std::vector<std::int32_t> DirectFill(FillKind fill, std::int32_t n, std::uint32_t seed) {
    Dimension = n;
    RandomSeed = seed;
    SilentListing listing;
    const auto direct = std::find_if(kWorkbenchFills.begin(), kWorkbenchFills.end(),
                                     [fill](const auto& entry) { return entry.first == fill; });
    direct->second(listing);
    return {TestArray.begin(), TestArray.begin() + n};
}

class ArraySetupFill : public WorkbenchFixture, public testing::WithParamInterface<FillKind> {};

TEST_P(ArraySetupFill, IsTheWorkbenchsFillFromTheStartValue) {
    for (const std::int32_t n : {10, 20, 1000}) {
        const std::vector<std::int32_t> expected = DirectFill(GetParam(), n, 4711u);
        Dimension = 10;
        std::fill(TestArray.begin(), TestArray.begin() + 1001, 0x5A5A);
        FillForSteps({n, GetParam(), 99, 4711u});
        EXPECT_EQ(Dimension, n);
        EXPECT_EQ(std::vector<std::int32_t>(TestArray.begin(), TestArray.begin() + n), expected)
            << "N = " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFill, ArraySetupFill,
                         testing::Values(FillKind::Random, FillKind::Ascending,
                                         FillKind::Descending, FillKind::SameValue));

class ClockSeed : public WorkbenchFixture {};

// Without a start value the draws start from the clock, as the workbench
// seeds them: 10:15:30.250 UTC is the start value 36,930,250.
TEST_F(ClockSeed, DrawsFromTheClockWithoutAStartValue) {
    const std::vector<std::int32_t> expected = DirectFill(FillKind::Random, 20, 36'930'250u);
    const ScriptedClock clock({}, {TimeOfDay{10, 15, 30, 250}});
    UseClock(clock);
    RandomSeed = 4711u;
    FillForSteps({20, FillKind::Random, 0, std::nullopt});
    UseClock(SystemClock());
    EXPECT_EQ(clock.utcReads, 1u);
    EXPECT_EQ(std::vector<std::int32_t>(TestArray.begin(), TestArray.begin() + 20), expected);
}

}  // namespace
