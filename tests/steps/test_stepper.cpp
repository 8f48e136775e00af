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

// Each comparison is a step on the comparison's line, the loop's head
// marked as the next line while positions are left; without a match the
// answer NEIN is a step of its own after the last comparison.
TEST_P(StepperScan, ComparesPositionsInOrderUpToTheMatchOrTheEnd) {
    const std::int32_t n = GetParam().dimension;
    Stepper stepper(searched_);
    const std::vector<Step> steps = StepsToTheEnd(stepper);
    const auto first = TestArray.begin();
    const auto match = std::find(first, first + n, searched_);
    const bool found = match != first + n;
    const auto comparisons = static_cast<std::size_t>(found ? match - first + 1 : n);
    ASSERT_EQ(steps.size(), comparisons + (found ? 0 : 1));
    for (std::size_t k = 0; k < comparisons; ++k) {
        const Step& s = steps[k];
        EXPECT_EQ(s.position, static_cast<std::int32_t>(k));
        EXPECT_EQ(s.value, TestArray[k]) << "at position " << k;
        const bool last = k + 1 == comparisons;
        EXPECT_EQ(s.equal, last && found) << "at position " << k;
        EXPECT_EQ(s.line, s.equal ? PseudocodeLine::AnswerYes : PseudocodeLine::Compare);
        const std::optional<PseudocodeLine> next =
            s.equal ? std::nullopt
                    : std::optional(last ? PseudocodeLine::AnswerNo : PseudocodeLine::Loop);
        EXPECT_EQ(s.next, next) << "at position " << k;
    }
    if (!found) {
        EXPECT_EQ(steps.back().line, PseudocodeLine::AnswerNo);
        EXPECT_EQ(steps.back().position, n - 1);
        EXPECT_EQ(steps.back().next, std::nullopt);
    }
    EXPECT_TRUE(stepper.Finished());
    EXPECT_FALSE(stepper.Forward()) << "a step after the answer";
    EXPECT_EQ(stepper.Taken(), static_cast<std::int32_t>(comparisons));
}

// The last comparison of a search without a match is shown as a comparison
// before the answer: the cell compared, the search not finished yet.
TEST_P(StepperScan, TheLastComparisonWithoutAMatchComesBeforeTheAnswer) {
    Stepper stepper(searched_);
    StepsToTheEnd(stepper);
    if (stepper.Found()) return;
    ASSERT_TRUE(stepper.Back());
    EXPECT_FALSE(stepper.Finished());
    EXPECT_EQ(stepper.Taken(), stepper.Size());
    EXPECT_EQ(stepper.StateOf(stepper.Size() - 1), CellState::Compared);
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
    EXPECT_EQ(stepper.Next(), std::nullopt);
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

struct BinaryCase {
    const char* name;
    std::vector<std::int32_t> values;
    std::int32_t searched;
    // The positions compared, in order, and the answer.
    std::vector<std::int32_t> compared;
    bool found;
};

void PrintTo(const BinaryCase& c, std::ostream* out) { *out << c.name; }

class BinaryStepper : public WorkbenchFixture, public testing::WithParamInterface<BinaryCase> {
protected:
    void SetUp() override {
        Dimension = static_cast<std::int32_t>(GetParam().values.size());
        std::copy(GetParam().values.begin(), GetParam().values.end(), TestArray.begin());
    }
};

// The binary search's steps: each probe at the middle of the range still
// open, on the line of its outcome, the loop's head next while a range is
// left; NEIN a step of its own once none is.
TEST_P(BinaryStepper, ProbesTheMiddleOfTheOpenRange) {
    const BinaryCase& c = GetParam();
    Stepper stepper(c.searched, SearchAlgorithm::Binary);
    EXPECT_EQ(stepper.Line(), PseudocodeLine::Bounds);
    EXPECT_EQ(stepper.Open(), (Range{0, Dimension - 1}));
    const std::vector<Step> steps = StepsToTheEnd(stepper);
    ASSERT_EQ(steps.size(), c.compared.size() + (c.found ? 0 : 1));
    for (std::size_t k = 0; k < c.compared.size(); ++k) {
        const Step& s = steps[k];
        EXPECT_EQ(s.position, c.compared[k]) << "probe " << k;
        EXPECT_EQ(s.position, (s.open.left + s.open.right) / 2);
        const PseudocodeLine line = s.outcome == Outcome::Equal     ? PseudocodeLine::Found
                                    : s.outcome == Outcome::Smaller ? PseudocodeLine::GoRight
                                                                    : PseudocodeLine::GoLeft;
        EXPECT_EQ(s.line, line) << "probe " << k;
        if (!s.equal) {
            EXPECT_EQ(s.next, s.after.Empty() ? PseudocodeLine::NotFound : PseudocodeLine::While);
        }
    }
    EXPECT_EQ(stepper.Found(), c.found);
    EXPECT_EQ(stepper.Taken(), static_cast<std::int32_t>(c.compared.size()));
    if (!c.found) {
        EXPECT_EQ(steps.back().line, PseudocodeLine::NotFound);
        EXPECT_TRUE(stepper.Open().Empty());
    }
}

// Cells outside the range still open are excluded, earlier probes done,
// the probe being made compared.
TEST_P(BinaryStepper, MarksTheRangeTheProbesAndTheRest) {
    const BinaryCase& c = GetParam();
    Stepper stepper(c.searched, SearchAlgorithm::Binary);
    std::vector<std::int32_t> taken;
    while (stepper.Forward()) {
        const Step s = *stepper.Current();
        taken.push_back(s.position);
        const bool answeredNo = stepper.Finished() && !stepper.Found();
        for (std::int32_t p = 0; p < stepper.Size(); ++p) {
            const bool earlier = std::find(taken.begin(), taken.end() - 1, p) != taken.end() - 1;
            CellState expected = stepper.Open().Holds(p) ? CellState::Plain : CellState::Excluded;
            if (earlier) expected = CellState::Done;
            if (!answeredNo && p == s.position)
                expected = stepper.Found() ? CellState::Found : CellState::Compared;
            ASSERT_EQ(stepper.StateOf(p), expected)
                << "position " << p << " after step " << stepper.StepsTaken();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, BinaryStepper,
    testing::Values(
        BinaryCase{"found_second", {1, 3, 5, 7, 9, 11, 13, 15, 17}, 15, {4, 6, 7}, true},
        BinaryCase{"found_first", {1, 3, 5, 7, 9, 11, 13, 15, 17}, 9, {4}, true},
        BinaryCase{"above_all", {1, 3, 5, 7, 9, 11, 13, 15}, 99, {3, 5, 6, 7}, false},
        BinaryCase{"below_all", {1, 3, 5, 7, 9, 11, 13, 15}, 0, {3, 1, 0}, false},
        BinaryCase{"between", {1, 3, 5, 7, 9, 11, 13, 15}, 8, {3, 5, 4}, false},
        BinaryCase{"one_value", {4}, 4, {0}, true},
        BinaryCase{"one_value_not_held", {4}, 5, {0}, false},
        BinaryCase{"duplicates", {2, 4, 4, 4, 4, 4, 9}, 4, {3}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
