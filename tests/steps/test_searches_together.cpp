#include <gtest/gtest.h>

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

}  // namespace
