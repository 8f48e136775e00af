#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "step_dimensions.h"

namespace {

struct StepCase {
    std::string name;
    std::int32_t smallest;
    std::int32_t largest;
    std::int32_t steps;
    Spacing spacing;
    std::vector<std::int32_t> expected;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class StepTable : public testing::TestWithParam<StepCase> {};

TEST_P(StepTable, GivesTheDimensions) {
    const StepCase& c = GetParam();
    EXPECT_EQ(StepDimensions(c.smallest, c.largest, c.steps, c.spacing), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, StepTable,
    testing::Values(
        StepCase{
            "even_tens", 10, 100, 10, Spacing::Even, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        StepCase{"even_rounded", 10, 20, 4, Spacing::Even, {10, 13, 17, 20}},
        StepCase{"even_two_steps", 10, 999'999, 2, Spacing::Even, {10, 999'999}},
        StepCase{"even_narrow_range", 10, 12, 25, Spacing::Even, {10, 11, 12}},
        StepCase{"even_one_dimension", 500, 500, 7, Spacing::Even, {500}},
        StepCase{
            "log_decades", 10, 100'000, 5, Spacing::Logarithmic, {10, 100, 1000, 10'000, 100'000}},
        StepCase{"log_rounded", 10, 1000, 5, Spacing::Logarithmic, {10, 32, 100, 316, 1000}},
        StepCase{"log_narrow_range", 10, 15, 25, Spacing::Logarithmic, {10, 11, 12, 13, 14, 15}},
        StepCase{"log_one_dimension", 999'999, 999'999, 25, Spacing::Logarithmic, {999'999}}),
    [](const auto& info) { return info.param.name; });

// The default series: 25 steps from 10 to 999,999, each a near-constant
// factor above the one before.
TEST(StepDimensions, LogarithmicStepsOfTheDefaultSeriesGrowByOneFactor) {
    const std::vector<std::int32_t> steps = StepDimensions(10, 999'999, 25, Spacing::Logarithmic);
    ASSERT_EQ(steps.size(), 25u);
    EXPECT_EQ(steps.front(), 10);
    EXPECT_EQ(steps.back(), 999'999);
    const double factor = std::pow(999'999.0 / 10, 1.0 / 24);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const double expected = 10 * std::pow(factor, static_cast<double>(i));
        EXPECT_NEAR(steps[i], expected, 0.5) << "step " << i;
    }
}

// Whatever the range and count, the steps rise strictly from one end to the
// other, and there are never more than asked for; evenly spaced steps leave
// out no dimension of a range narrower than their count.
TEST(StepDimensions, StepsRiseStrictlyBetweenTheEnds) {
    for (const Spacing spacing : {Spacing::Even, Spacing::Logarithmic}) {
        for (const std::int32_t largest : {10, 11, 19, 35, 200, 999'999}) {
            for (const std::int32_t steps : {2, 3, 10, 25, 200}) {
                const auto dimensions = StepDimensions(10, largest, steps, spacing);
                EXPECT_EQ(dimensions.front(), 10);
                EXPECT_EQ(dimensions.back(), largest);
                EXPECT_LE(dimensions.size(), static_cast<std::size_t>(steps));
                EXPECT_TRUE(std::adjacent_find(dimensions.begin(), dimensions.end(),
                                               std::greater_equal<>()) == dimensions.end())
                    << "10.." << largest << " in " << steps << " steps";
                if (spacing == Spacing::Logarithmic) continue;
                const std::size_t distinct = static_cast<std::size_t>(largest - 10 + 1);
                EXPECT_EQ(dimensions.size(), std::min(distinct, static_cast<std::size_t>(steps)))
                    << "10.." << largest << " in " << steps << " steps";
            }
        }
    }
}

}  // namespace
