#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "fill_case.h"
#include "recording_observer.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

SeriesSettings ShortSeries(const FillCase& c) {
    SeriesSettings settings;
    settings.fill = c.fill;
    settings.sameValue = c.sameValue;
    settings.smallest = 10;
    settings.largest = 20'000;
    settings.steps = 6;
    settings.repetitions = 15;
    settings.seed = 12'345'678;
    return settings;
}

// The first position of value among positions 0..n-1 plus 1, found by hand.
std::int64_t FirstOccurrenceCount(const std::vector<std::int32_t>& values, std::int32_t n,
                                  std::int32_t value) {
    for (std::int32_t p = 0; p < n; ++p) {
        if (values[static_cast<std::size_t>(p)] == value) return p + 1;
    }
    ADD_FAILURE() << value << " is not among the first " << n << " values";
    return 0;
}

class SeriesCounts : public WorkbenchFixture, public testing::WithParamInterface<FillCase> {
protected:
    SeriesTable Run(const SeriesSettings& settings) { return RunSeries(settings, observer_); }

    RecordingObserver observer_;
};

TEST_P(SeriesCounts, WorstCaseComparesAllNPositionsAtEveryStep) {
    const SeriesTable table = Run(ShortSeries(GetParam()));
    ASSERT_EQ(table.rows.size(), 6u);
    for (const SeriesRow& row : table.rows) {
        const CaseFigures& worst = row.Of(SearchAlgorithm::Linear, SearchCase::Worst);
        EXPECT_EQ(worst.fewestComparisons, row.dimension);
        EXPECT_DOUBLE_EQ(worst.meanComparisons, row.dimension);
        EXPECT_EQ(worst.mostComparisons, row.dimension);
    }
    for (const auto& step : observer_.steps) {
        for (const ScanRecord& scan : step.scans) {
            if (scan.searchCase != SearchCase::Worst) continue;
            const auto scanned = step.values.begin() + step.row.dimension;
            EXPECT_EQ(std::find(step.values.begin(), scanned, scan.searched), scanned)
                << "the worst case searched " << scan.searched << ", which the array holds";
        }
    }
}

TEST_P(SeriesCounts, BestCaseComparesOnePositionAtEveryStep) {
    const SeriesTable table = Run(ShortSeries(GetParam()));
    for (const SeriesRow& row : table.rows) {
        const CaseFigures& best = row.Of(SearchAlgorithm::Linear, SearchCase::Best);
        EXPECT_EQ(best.fewestComparisons, 1);
        EXPECT_DOUBLE_EQ(best.meanComparisons, 1);
        EXPECT_EQ(best.mostComparisons, 1);
    }
}

TEST_P(SeriesCounts, AverageCaseMeanIsTheMeanFirstOccurrenceOfTheSearchedValues) {
    Run(ShortSeries(GetParam()));
    ASSERT_EQ(observer_.steps.size(), 6u);
    for (const auto& step : observer_.steps) {
        const std::int32_t n = step.row.dimension;
        std::int64_t sum = 0;
        std::int64_t fewest = kMax;
        std::int64_t most = 0;
        int scans = 0;
        for (const ScanRecord& scan : step.scans) {
            if (scan.searchCase != SearchCase::Average) continue;
            const std::int64_t count = FirstOccurrenceCount(step.values, n, scan.searched);
            EXPECT_EQ(scan.comparisons, count);
            sum += count;
            fewest = std::min(fewest, count);
            most = std::max(most, count);
            ++scans;
        }
        ASSERT_EQ(scans, 15) << "at dimension " << n;
        const CaseFigures& average = step.row.Of(SearchAlgorithm::Linear, SearchCase::Average);
        EXPECT_DOUBLE_EQ(average.meanComparisons, static_cast<double>(sum) / scans);
        EXPECT_EQ(average.fewestComparisons, fewest);
        EXPECT_EQ(average.mostComparisons, most);
    }
}

// The exact average of each step is the mean over every position p of
// 0..N-1 of the comparisons that finding its value takes, worked out by hand.
TEST_P(SeriesCounts, ExactAverageIsTheMeanOverAllPositionsOfTheArrayAsFilled) {
    Run(ShortSeries(GetParam()));
    ASSERT_EQ(observer_.steps.size(), 6u);
    for (const auto& step : observer_.steps) {
        const std::int32_t n = step.row.dimension;
        if (n > 2000) continue;  // the hand count is quadratic
        std::int64_t sum = 0;
        for (std::int32_t p = 0; p < n; ++p)
            sum += FirstOccurrenceCount(step.values, n, step.values[static_cast<std::size_t>(p)]);
        EXPECT_DOUBLE_EQ(step.row.ExactAverage(SearchAlgorithm::Linear),
                         static_cast<double>(sum) / n)
            << "at dimension " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, SeriesCounts,
                         testing::Values(FillCase{"random", FillKind::Random, 0},
                                         FillCase{"ascending", FillKind::Ascending, 0},
                                         FillCase{"descending", FillKind::Descending, 0},
                                         FillCase{"same_value", FillKind::SameValue, 7},
                                         FillCase{"same_largest", FillKind::SameValue, kMax},
                                         FillCase{"same_smallest", FillKind::SameValue, kMin}),
                         [](const auto& info) { return info.param.name; });

class SeriesRun : public WorkbenchFixture {
protected:
    RecordingObserver observer_;
};

// Positions drawn uniformly from 0..N-1 over an ascending fill at N = 999,999,
// where a value's first occurrence lies at most a few positions before the
// drawn one: the average case then compares about half of the array, and its
// draws spread over the whole of it.
TEST_F(SeriesRun, AverageCaseDrawsPositionsOverTheWholeArray) {
    SeriesSettings settings;
    settings.fill = FillKind::Ascending;
    settings.smallest = 999'999;
    settings.largest = 999'999;
    settings.repetitions = 400;
    settings.cases = {false, true, false};
    settings.seed = 99;
    RecordingObserver observer;
    const SeriesTable table = RunSeries(settings, observer);
    ASSERT_EQ(table.rows.size(), 1u);
    const CaseFigures& average = table.rows[0].Of(SearchAlgorithm::Linear, SearchCase::Average);
    EXPECT_NEAR(average.meanComparisons, 500'000, 40'000);
    EXPECT_LT(average.fewestComparisons, 20'000);
    EXPECT_GT(average.mostComparisons, 980'000);
}

// Rising values at a small N, the last one above all before it: over many repetitions the average
// case draws every position, the last one included, so its counts reach N.
TEST_F(SeriesRun, AverageCaseDrawsFromAllPositionsUpToTheLast) {
    SeriesSettings settings;
    settings.fill = FillKind::Ascending;
    settings.smallest = 10;
    settings.largest = 10;
    settings.repetitions = 1000;
    settings.cases = {false, true, false};
    settings.seed = 8;
    const SeriesTable table = RunSeries(settings, observer_);
    ASSERT_EQ(table.rows.size(), 1u);
    const CaseFigures& average = table.rows[0].Of(SearchAlgorithm::Linear, SearchCase::Average);
    EXPECT_EQ(average.fewestComparisons, 1);
    EXPECT_EQ(average.mostComparisons, 10);
}

// Smallest and largest equal: one step at that dimension.
TEST_F(SeriesRun, SmallestEqualToLargestIsOneStep) {
    for (const std::int32_t steps : {1, 2, 25}) {
        SeriesSettings settings;
        settings.smallest = 500;
        settings.largest = 500;
        settings.steps = steps;
        settings.repetitions = 2;
        settings.seed = 3;
        EXPECT_EQ(SettingsProblem(settings), std::nullopt) << steps << " steps";
        const SeriesTable table = RunSeries(settings, observer_);
        ASSERT_EQ(table.rows.size(), 1u) << steps << " steps";
        EXPECT_EQ(table.rows[0].dimension, 500);
    }
}

TEST_F(SeriesRun, MeasuresOnlyTheChosenCasesAndEachRepetitionOnce) {
    SeriesSettings settings;
    settings.smallest = 100;
    settings.largest = 1000;
    settings.steps = 3;
    settings.repetitions = 4;
    settings.cases = {true, false, true};
    settings.seed = 5;
    RecordingObserver observer;
    RunSeries(settings, observer);
    ASSERT_EQ(observer.steps.size(), 3u);
    for (const auto& step : observer.steps) {
        EXPECT_EQ(step.scans.size(), 8u);
        EXPECT_EQ(
            std::count_if(step.scans.begin(), step.scans.end(),
                          [](const ScanRecord& s) { return s.searchCase == SearchCase::Best; }),
            4);
        EXPECT_TRUE(std::none_of(step.scans.begin(), step.scans.end(), [](const ScanRecord& s) {
            return s.searchCase == SearchCase::Average;
        }));
    }
}

// Two series from one start value fill and search the same values; the
// dimension of each step is the workbench's dimension while it is measured.
TEST_F(SeriesRun, OneStartValueGivesOneSeries) {
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = 5000;
    settings.steps = 4;
    settings.repetitions = 6;
    settings.seed = 424'242;
    RecordingObserver first;
    RecordingObserver second;
    RunSeries(settings, first);
    RunSeries(settings, second);
    ASSERT_EQ(first.steps.size(), second.steps.size());
    for (std::size_t i = 0; i < first.steps.size(); ++i) {
        EXPECT_EQ(first.steps[i].values, second.steps[i].values);
        ASSERT_EQ(first.steps[i].scans.size(), second.steps[i].scans.size());
        for (std::size_t s = 0; s < first.steps[i].scans.size(); ++s) {
            EXPECT_EQ(first.steps[i].scans[s].searched, second.steps[i].scans[s].searched);
        }
    }
    EXPECT_EQ(Dimension, 5000);
}

TEST_F(SeriesRun, ProgressRisesToTheWholeAtTheLastStep) {
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = 100'000;
    settings.steps = 5;
    settings.repetitions = 3;
    settings.seed = 1;
    RecordingObserver observer;
    RunSeries(settings, observer);
    ASSERT_EQ(observer.progresses.size(), 5u * 3 * 3);
    for (std::size_t i = 1; i < observer.progresses.size(); ++i) {
        EXPECT_GT(observer.progresses[i].fractionDone, observer.progresses[i - 1].fractionDone);
    }
    ASSERT_EQ(observer.steps.size(), 5u);
    for (std::size_t i = 0; i < observer.steps.size(); ++i) {
        EXPECT_EQ(observer.steps[i].progress.stepsDone, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(observer.steps[i].progress.stepCount, 5);
    }
    EXPECT_DOUBLE_EQ(observer.steps.back().progress.fractionDone, 1.0);
    // The last step at 100,000 carries nearly all of the work.
    EXPECT_LT(observer.steps[3].progress.fractionDone, 0.1);
}

}  // namespace
