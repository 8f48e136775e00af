#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "piece_costs.h"
#include "recording_observer.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

using std::chrono::nanoseconds;

SeriesSettings ThreeSteps(FillKind fill, AlgorithmChoice algorithms = AlgorithmChoice::Linear) {
    SeriesSettings settings;
    settings.algorithms = algorithms;
    settings.fill = fill;
    settings.smallest = 10;
    settings.largest = 200'000;
    settings.steps = 3;
    settings.repetitions = 4;
    settings.seed = 99;
    return settings;
}

void ExpectSameCounts(const SeriesTable& sliced, const SeriesTable& whole) {
    ASSERT_EQ(sliced.rows.size(), whole.rows.size());
    for (std::size_t i = 0; i < whole.rows.size(); ++i) {
        const SeriesRow& a = sliced.rows[i];
        const SeriesRow& b = whole.rows[i];
        EXPECT_EQ(a.dimension, b.dimension);
        for (const SearchAlgorithm s : kAllAlgorithms) {
            EXPECT_EQ(a.ExactAverage(s), b.ExactAverage(s)) << "at " << b.dimension;
            for (const SearchCase c : kAllCases) {
                const CaseFigures& x = a.Of(s, c);
                const CaseFigures& y = b.Of(s, c);
                EXPECT_EQ(x.fewestComparisons, y.fewestComparisons) << "at " << b.dimension;
                EXPECT_EQ(x.meanComparisons, y.meanComparisons) << "at " << b.dimension;
                EXPECT_EQ(x.mostComparisons, y.mostComparisons) << "at " << b.dimension;
            }
        }
    }
}

struct FillCase {
    std::string name;
    FillKind fill;
    AlgorithmChoice algorithms = AlgorithmChoice::Linear;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class SeriesSlices : public WorkbenchFixture, public testing::WithParamInterface<FillCase> {
protected:
    SeriesSlices()
        : settings_(ThreeSteps(GetParam().fill, GetParam().algorithms)),
          atOnce_(RunSeries(settings_, whole_)) {}

    const SeriesSettings settings_;
    RecordingObserver whole_;
    const SeriesTable atOnce_;
    RecordingObserver observer_;
};

// A slice of no time does one piece of work: the series in slices that
// short measures what it measures at once, one scan at most a slice.
TEST_P(SeriesSlices, OfNoTimeDoOnePieceEachAndMeasureWhatOneRunMeasures) {
    SeriesRun run(settings_, observer_);
    std::size_t slices = 0;
    std::size_t scansBefore = 0;
    while (run.Continue(nanoseconds(0))) {
        ++slices;
        EXPECT_LE(observer_.scans.size() - scansBefore, 1u) << "slice " << slices;
        scansBefore = observer_.scans.size();
    }
    EXPECT_GT(slices, observer_.scans.size()) << "fills and surveys took no slices of their own";
    EXPECT_FALSE(run.Table().stopped);
    EXPECT_EQ(observer_.scans.size(), whole_.scans.size());
    ExpectSameCounts(run.Table(), atOnce_);
}

// A slice long enough for everything ends the series in one call.
TEST_P(SeriesSlices, OfAnHourRunTheWholeSeries) {
    SeriesRun run(settings_, observer_);
    EXPECT_FALSE(run.Continue(std::chrono::hours(1)));
    EXPECT_TRUE(run.Ended());
    ExpectSameCounts(run.Table(), atOnce_);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, SeriesSlices,
    testing::Values(FillCase{"random", FillKind::Random},
                    FillCase{"ascending", FillKind::Ascending},
                    FillCase{"same_value", FillKind::SameValue},
                    FillCase{"both_random", FillKind::Random, AlgorithmChoice::Both},
                    FillCase{"both_ascending", FillKind::Ascending, AlgorithmChoice::Both},
                    FillCase{"binary", FillKind::Descending, AlgorithmChoice::Binary}),
    [](const auto& info) { return info.param.name; });

class SeriesSliceStop : public WorkbenchFixture {};

// A stop asked for between two slices keeps the steps measured completely.
TEST_F(SeriesSliceStop, BetweenSlicesKeepsTheCompleteSteps) {
    RecordingObserver observer;
    const SeriesSettings settings = ThreeSteps(FillKind::Random);
    SeriesRun run(settings, observer);
    while (observer.steps.empty()) ASSERT_TRUE(run.Continue(nanoseconds(0)));
    const std::size_t scans = observer.scans.size();
    run.RequestStop();
    EXPECT_FALSE(run.Continue(std::chrono::hours(1)));
    EXPECT_EQ(observer.scans.size(), scans) << "scans after the stop";
    EXPECT_TRUE(run.Table().stopped);
    ASSERT_EQ(run.Table().rows.size(), 1u);
    EXPECT_EQ(run.Table().rows[0].dimension, 10);
    EXPECT_EQ(run.Progress().stepsDone, 1);
}

struct CostCase {
    std::string name;
    std::vector<std::pair<PieceAhead, std::int64_t>> learned;
    PieceAhead next;
    std::int64_t expected;
};

void PrintTo(const CostCase& c, std::ostream* out) { *out << c.name; }

class PieceCostsTest : public testing::TestWithParam<CostCase> {};

TEST_P(PieceCostsTest, ExpectWhatTheLastPieceOfTheKindTookPerPosition) {
    PieceCosts costs;
    for (const auto& [piece, took] : GetParam().learned) costs.Learn(piece, nanoseconds(took));
    EXPECT_EQ(costs.Expected(GetParam().next).count(), GetParam().expected);
}

constexpr PieceAhead Fill(std::int64_t n) { return {Piece::Fill, SearchCase::Best, n}; }
constexpr PieceAhead Scan(SearchCase c, std::int64_t n) { return {Piece::Scan, c, n}; }

INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceCostsTest,
    testing::Values(
        CostCase{"nothing_known", {}, Fill(1000), 0},
        CostCase{"in_proportion", {{Fill(1000), 2000}}, Fill(5000), 10'000},
        CostCase{"the_last_counts", {{Fill(10), 900}, {Fill(1000), 2000}}, Fill(500), 1000},
        CostCase{"kinds_apart", {{Fill(1000), 2000}}, Scan(SearchCase::Worst, 1000), 0},
        CostCase{"cases_apart",
                 {{Scan(SearchCase::Worst, 100), 300}, {Scan(SearchCase::Best, 100), 1}},
                 Scan(SearchCase::Worst, 200),
                 600},
        CostCase{"searches_apart",
                 {{Scan(SearchCase::Worst, 100), 300},
                  {{Piece::Scan, SearchCase::Worst, 7, SearchAlgorithm::Binary}, 7}},
                 Scan(SearchCase::Worst, 200),
                 600},
        CostCase{"binary_in_proportion",
                 {{{Piece::AveragePart, SearchCase::Average, 100, SearchAlgorithm::Binary}, 900}},
                 {Piece::AveragePart, SearchCase::Average, 300, SearchAlgorithm::Binary},
                 2700},
        CostCase{"no_positions",
                 {{{Piece::Clock, SearchCase::Best, 0}, 5000}},
                 {Piece::Clock, SearchCase::Best, 0},
                 5000}),
    [](const auto& info) { return info.param.name; });

}  // namespace
