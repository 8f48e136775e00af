#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "search.h"
#include "steps.h"
#include "workbench.h"
#include "workbench_fixture.h"

namespace {

// Which number a scan looks for.
enum class Target { BestCase, AverageCase, WorstCase, HeldFirst, HeldLast, NotHeld };

struct ScanCase {
    FillKind fill;
    std::int32_t dimension;
    Target target;
};

std::ostream& operator<<(std::ostream& out, const ScanCase& c) {
    return out << FillName(c.fill) << ", N = " << c.dimension << ", target "
               << static_cast<int>(c.target);
}

std::int32_t NumberFor(SearchCase c) {
    return CaseNumber(SearchAlgorithm::Linear, c, ValuesInUse(), RandomSeed);
}

std::int32_t Searched(Target target, std::int32_t n) {
    switch (target) {
        case Target::BestCase:
            return NumberFor(SearchCase::Best);
        case Target::AverageCase:
            return NumberFor(SearchCase::Average);
        case Target::WorstCase:
            return NumberFor(SearchCase::Worst);
        case Target::HeldFirst:
            return TestArray[0];
        case Target::HeldLast:
            return TestArray[static_cast<std::size_t>(n - 1)];
        case Target::NotHeld:
            break;
    }
    return NumberNotHeld(ValuesInUse());
}

std::vector<ScanCase> AllScanCases() {
    std::vector<ScanCase> cases;
    for (const FillKind fill : kFillKinds) {
        for (const std::int32_t n : {kSmallestStepDimension, kLargestStepDimension}) {
            for (const Target target : {Target::BestCase, Target::AverageCase, Target::WorstCase,
                                        Target::HeldFirst, Target::HeldLast, Target::NotHeld}) {
                cases.push_back({fill, n, target});
            }
        }
    }
    return cases;
}

// Takes every step to the answer and keeps them in order.
std::vector<Step> StepsToTheEnd(Stepper& stepper) {
    std::vector<Step> steps;
    while (stepper.Forward()) steps.push_back(*stepper.Current());
    return steps;
}

class StepperScan : public WorkbenchFixture, public testing::WithParamInterface<ScanCase> {
protected:
    void SetUp() override {
        const ScanCase c = GetParam();
        FillForSteps({c.dimension, c.fill, -42, 20'261'224u});
        searched_ = Searched(c.target, c.dimension);
    }

    std::int32_t searched_ = 0;
};

TEST_P(StepperScan, ComparesPositionsInOrderUpToTheMatchOrTheEnd) {
    const std::int32_t n = GetParam().dimension;
    Stepper stepper(searched_);
    const std::vector<Step> steps = StepsToTheEnd(stepper);
    const auto first = TestArray.begin();
    const auto match = std::find(first, first + n, searched_);
    const auto expectedCount = static_cast<std::size_t>(match == first + n ? n : match - first + 1);
    ASSERT_EQ(steps.size(), expectedCount);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        EXPECT_EQ(s.position, static_cast<std::int32_t>(k));
        EXPECT_EQ(s.value, TestArray[k]) << "at position " << k;
        const bool last = k + 1 == steps.size();
        EXPECT_EQ(s.equal, last && match != first + n) << "at position " << k;
        const PseudocodeLine line = !last     ? PseudocodeLine::Compare
                                    : s.equal ? PseudocodeLine::AnswerYes
                                              : PseudocodeLine::AnswerNo;
        EXPECT_EQ(s.line, line) << "at position " << k;
    }
    EXPECT_TRUE(stepper.Finished());
    EXPECT_FALSE(stepper.Forward()) << "a step after the answer";
    EXPECT_EQ(stepper.Taken(), static_cast<std::int32_t>(steps.size()));
}

TEST_P(StepperScan, EndsWithTheCountAndAnswerOfThePresenceTest) {
    Stepper stepper(searched_);
    StepsToTheEnd(stepper);
    const PresenceResult result = PresenceTest(searched_);
    EXPECT_EQ(stepper.Taken(), result.ComparisonCount);
    EXPECT_EQ(stepper.Found(), result.found);
}

TEST_P(StepperScan, BackAndForwardAgainGiveTheSameSteps) {
    Stepper stepper(searched_);
    const std::vector<Step> steps = StepsToTheEnd(stepper);
    for (auto k = static_cast<std::ptrdiff_t>(steps.size()) - 1; k >= 0; --k) {
        ASSERT_EQ(stepper.Current(), steps[static_cast<std::size_t>(k)]) << "back at step " << k;
        ASSERT_TRUE(stepper.Back());
    }
    EXPECT_EQ(stepper.Current(), std::nullopt);
    EXPECT_EQ(stepper.Line(), PseudocodeLine::Loop);
    EXPECT_FALSE(stepper.Back()) << "a step back before the first";
    EXPECT_EQ(StepsToTheEnd(stepper), steps);
}

TEST_P(StepperScan, MarksCellsBehindAtAndAheadOfTheScan) {
    const std::int32_t n = GetParam().dimension;
    Stepper stepper(searched_);
    for (std::int32_t p = 0; p < n; ++p) ASSERT_EQ(stepper.StateOf(p), CellState::Plain);
    while (stepper.Forward()) {
        const std::int32_t at = stepper.Current()->position;
        const CellState current = stepper.Found()      ? CellState::Found
                                  : stepper.Finished() ? CellState::Done
                                                       : CellState::Compared;
        ASSERT_EQ(stepper.StateOf(at), current) << "at position " << at;
        if (at > 0) {
            ASSERT_EQ(stepper.StateOf(at - 1), CellState::Done) << "behind " << at;
        }
        if (at + 1 < n) {
            ASSERT_EQ(stepper.StateOf(at + 1), CellState::Plain) << "ahead of " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFillCaseAndSize, StepperScan, testing::ValuesIn(AllScanCases()));

}  // namespace
