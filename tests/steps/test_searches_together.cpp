#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "search.h"
#include "steps.h"
#include "workbench.h"
#include "workbench_fixture.h"

namespace {

const std::vector<SearchAlgorithm> kBoth = {SearchAlgorithm::Linear, SearchAlgorithm::Binary};

class SearchesTogetherTest : public WorkbenchFixture {
protected:
    static void Fill(FillKind fill) {
        ArraySetup setup;
        setup.fill = fill;
        setup.seed = 4711;
        FillForSteps(setup);
    }
};

TEST_F(SearchesTogetherTest, NoneAreChosenAtFirst) {
    const SearchesTogether none;
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.StepsTaken(), 0);
}

// Both go to the same step; the binary search, done first, stays at its
// answer while the linear search goes on, and only both answered are
// finished.
TEST_F(SearchesTogetherTest, StepTogetherUntilBothHaveAnswered) {
    Fill(FillKind::Ascending);
    SearchesTogether searches(TestArray[19], kBoth);
    ASSERT_EQ(searches.All().size(), 2u);
    const Stepper& linear = searches.All()[0];
    const Stepper& binary = searches.All()[1];
    EXPECT_EQ(linear.Algorithm(), SearchAlgorithm::Linear);
    EXPECT_EQ(binary.Algorithm(), SearchAlgorithm::Binary);
    EXPECT_EQ(binary.Searched(), linear.Searched());

    searches.GoTo(3);
    EXPECT_EQ(searches.StepsTaken(), 3);
    EXPECT_EQ(linear.StepsTaken(), 3);
    EXPECT_EQ(binary.StepsTaken(), 3);

    const std::int32_t binarySteps = binary.StepCount();
    ASSERT_LT(binarySteps, linear.StepCount());
    searches.GoTo(binarySteps + 1);
    EXPECT_TRUE(binary.Finished());
    EXPECT_EQ(binary.StepsTaken(), binarySteps);
    EXPECT_EQ(linear.StepsTaken(), binarySteps + 1);
    EXPECT_FALSE(searches.Finished());

    searches.ToTheEnd();
    EXPECT_TRUE(searches.Finished());
    EXPECT_EQ(searches.StepsTaken(), linear.StepCount());
    EXPECT_EQ(linear.Taken(), 20);

    searches.GoTo(0);
    EXPECT_EQ(linear.StepsTaken(), 0);
    EXPECT_EQ(binary.StepsTaken(), 0);
    EXPECT_FALSE(searches.Finished());
}

struct BlockCase {
    FillKind fill;
    std::vector<SearchAlgorithm> algorithms;
    bool blocked;
};

// Only a search that needs an ascending array, over one that does not
// ascend, is blocked.
TEST_F(SearchesTogetherTest, AreBlockedOnlyWhereTheBinarySearchMeetsAnUnsortedArray) {
    const std::vector<BlockCase> cases = {
        {FillKind::Descending, {SearchAlgorithm::Binary}, true},
        {FillKind::Descending, kBoth, true},
        {FillKind::Descending, {SearchAlgorithm::Linear}, false},
        {FillKind::Ascending, {SearchAlgorithm::Binary}, false},
        {FillKind::Ascending, kBoth, false},
        {FillKind::SameValue, kBoth, false},
    };
    for (const BlockCase& c : cases) {
        Fill(c.fill);
        const SearchesTogether searches(TestArray[0], c.algorithms);
        EXPECT_EQ(searches.Blocked(), c.blocked)
            << FillName(c.fill) << ", " << c.algorithms.size() << " searches";
    }
}

// The status line and what a screen reader is told: one search's
// sentences, both searches' together, and while they are blocked why.
TEST_F(SearchesTogetherTest, TellTheirStatusAndTheirStepOneOrBoth) {
    Fill(FillKind::Ascending);
    const std::int32_t searched = TestArray[19];
    SearchesTogether linear(searched, {SearchAlgorithm::Linear});
    EXPECT_EQ(StatusOf(linear),
              "Bereit: gesucht wird " + GermanInteger(searched) + " unter 20 Positionen.");
    linear.GoTo(1);
    EXPECT_EQ(StatusOf(linear), StatusSentence(linear.All()[0]));
    EXPECT_EQ(ToldOf(linear, StepPace::OneAtATime, 50),
              SpokenSentence(linear.All()[0], StepPace::OneAtATime));
    EXPECT_EQ(ToldOf(linear, StepPace::Back, 50), SpokenSentence(linear.All()[0], StepPace::Back));
    EXPECT_EQ(ToldOf(linear, StepPace::Played, 1), ShortSentence(linear.All()[0]));
    EXPECT_EQ(ToldOf(linear, StepPace::Played, 50), "");

    SearchesTogether both(searched, kBoth);
    both.ToTheEnd();
    EXPECT_EQ(StatusOf(both), BothStatus(both.All()[0], both.All()[1]));
    EXPECT_EQ(
        ToldOf(both, StepPace::Played, 50),
        ToldSentenceOfBoth(both.All()[0], both.All()[1], StepPace::Played, StepTelling::Whole));

    Fill(FillKind::Descending);
    const SearchesTogether blocked(TestArray[0], kBoth);
    EXPECT_EQ(StatusOf(blocked), UnsortedExplanation());
    EXPECT_EQ(ToldOf(blocked, StepPace::OneAtATime, 2), UnsortedExplanation());
}

// Each chosen search's explanation, then what the case or the number not
// held chosen last takes for it, a paragraph each.
TEST_F(SearchesTogetherTest, ExplainEachSearchChosenAndTheCaseChosenLast) {
    const std::string linear = AlgorithmExplanation(SearchAlgorithm::Linear);
    const std::string binary = AlgorithmExplanation(SearchAlgorithm::Binary);
    EXPECT_EQ(ChosenExplanation({SearchAlgorithm::Linear}, std::nullopt, false, 20), linear);
    EXPECT_EQ(ChosenExplanation(kBoth, SearchCase::Best, false, 20),
              linear + "\n\n" + CaseExplanation(SearchAlgorithm::Linear, SearchCase::Best, 20) +
                  "\n\n" + binary + "\n\n" +
                  CaseExplanation(SearchAlgorithm::Binary, SearchCase::Best, 20));
    EXPECT_EQ(ChosenExplanation({SearchAlgorithm::Binary}, std::nullopt, true, 1000),
              binary + "\n\n" + NotHeldExplanation(SearchAlgorithm::Binary, 1000));
}

}  // namespace
