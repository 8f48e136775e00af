#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "clock_overhead.h"
#include "comparison_slope.h"
#include "quiet_observer.h"
#include "recording_observer.h"
#include "scripted_scan_clock.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

// One step at a dimension of 1000, only the worst case, so that every scan
// compares exactly 1000 positions.
SeriesSettings WorstCaseAtThousand(std::int32_t repetitions) {
    SeriesSettings settings;
    settings.smallest = 1000;
    settings.largest = 1000;
    settings.repetitions = repetitions;
    settings.cases = {false, false, true};
    settings.seed = 3;
    return settings;
}

struct TimeCase {
    std::string name;
    std::int64_t overhead;
    std::vector<std::int64_t> durations;
    double medianMicroseconds;
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.name; }

class SeriesTimes : public WorkbenchFixture, public testing::WithParamInterface<TimeCase> {};

TEST_P(SeriesTimes, TakesTheMedianOfTheScansLessTheClocksOwnCost) {
    const TimeCase& c = GetParam();
    const ScriptedScanClock clock(c.durations, c.overhead);
    QuietObserver observer;
    const SeriesTable table = RunSeries(
        WorstCaseAtThousand(static_cast<std::int32_t>(c.durations.size())), observer, clock);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.clockOverheadNanoseconds, c.overhead);
    EXPECT_DOUBLE_EQ(
        table.rows[0].Of(SearchAlgorithm::Linear, SearchCase::Worst).medianMicroseconds,
        c.medianMicroseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, SeriesTimes,
    testing::Values(TimeCase{"one_scan", 0, {2500}, 2.5},
                    TimeCase{"odd_count", 0, {5000, 1000, 3000, 2000, 4000}, 3.0},
                    TimeCase{"even_count", 0, {1000, 4000, 2000, 3000}, 2.5},
                    TimeCase{"outlier", 0, {1000, 1000, 1000, 97'000}, 1.0},
                    TimeCase{"overhead_subtracted", 120, {2620, 1120, 3120}, 2.5},
                    TimeCase{"never_below_zero", 300, {200, 250, 400}, 0.0}),
    [](const auto& info) { return info.param.name; });

class SeriesScanTimes : public WorkbenchFixture {};

// Each scan is timed on its own: what the series does between scans (the
// fill, the statistics) falls between the pairs of readings, and each scan
// reports its time without the clock's cost.
TEST_F(SeriesScanTimes, ReportsTheDurationOfEveryScan) {
    const ScriptedScanClock clock({750, 950, 1150}, 50);
    RecordingObserver observer;
    RunSeries(WorstCaseAtThousand(3), observer, clock);
    ASSERT_EQ(observer.scans.size(), 3u);
    EXPECT_EQ(observer.scans[0].nanoseconds, 700);
    EXPECT_EQ(observer.scans[1].nanoseconds, 900);
    EXPECT_EQ(observer.scans[2].nanoseconds, 1100);
}

// The average case's scans differ in length from one repetition to the next:
// a long scan after a short one is timed in one run, not in the many runs
// the short one needed (here 13, of a 10 ns scan for a section of 100 ns).
TEST_F(SeriesScanTimes, TheAverageCaseTimesALongScanAfterAShortOneOnce) {
    SeriesSettings settings = WorstCaseAtThousand(3);
    settings.cases = {false, true, false};
    const ScriptedScanClock clock({10, 1000});
    RecordingObserver observer;
    RunSeries(settings, observer, clock);
    ASSERT_EQ(observer.scans.size(), 3u);
    EXPECT_GT(observer.scans[0].runs, 1);
    for (std::size_t s = 1; s < 3; ++s) {
        EXPECT_EQ(observer.scans[s].runs, 1) << "scan " << s;
        EXPECT_EQ(observer.scans[s].nanoseconds, 1000) << "scan " << s;
    }
}

// Scans that cost 0.5 ns per comparison on a clock that adds 110 ns to every
// reading: the fitted time per comparison is 0.5 at any N, not a ratio that
// falls as the clock's cost spreads over more comparisons.
TEST_F(SeriesScanTimes, TimePerComparisonIsTheWorstCasesSlopeWithoutTheClock) {
    SeriesSettings settings = WorstCaseAtThousand(1);
    settings.largest = 100'000;
    settings.steps = 3;
    const std::int64_t overhead = 110;
    const ScriptedScanClock clock({overhead + 500, overhead + 5000, overhead + 50'000}, overhead);
    QuietObserver observer;
    const SeriesTable table = RunSeries(settings, observer, clock);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(
        table.rows[0].Of(SearchAlgorithm::Linear, SearchCase::Worst).medianMicroseconds, 0.5);
    const std::optional<double> slope = NanosecondsPerComparison(table);
    ASSERT_TRUE(slope.has_value());
    EXPECT_NEAR(*slope, 0.5, 1e-12);
}

// The clock's cost is the median of many empty sections: a few slow readings
// do not move it.
TEST(ClockOverheadTest, IsTheMedianOfEmptySections) {
    class Jittery final : public ScanClock {
    public:
        std::int64_t Nanoseconds() const override {
            const std::int64_t step = reads_ % 2 == 1 ? (reads_ % 20 == 1 ? 5000 : 40) : 1;
            ++reads_;
            now_ += step;
            return now_;
        }

    private:
        mutable std::int64_t reads_ = 0;
        mutable std::int64_t now_ = 0;
    };
    EXPECT_EQ(ClockOverhead(Jittery()), 40);
}

SeriesRow WorstRow(std::int32_t n, double microseconds) {
    SeriesRow row;
    row.dimension = n;
    row.Of(SearchAlgorithm::Linear, SearchCase::Worst).medianMicroseconds = microseconds;
    return row;
}

struct SlopeCase {
    std::string name;
    std::array<bool, kCaseCount> cases;
    std::vector<SeriesRow> rows;
    std::optional<double> nanoseconds;
    std::array<bool, kAlgorithmCount> algorithms = {true, false};
};

void PrintTo(const SlopeCase& c, std::ostream* out) { *out << c.name; }

class Slopes : public testing::TestWithParam<SlopeCase> {};

TEST_P(Slopes, FitTheWorstCasesTimeOverTheDimension) {
    const SlopeCase& c = GetParam();
    SeriesTable table;
    table.algorithms = c.algorithms;
    table.cases = c.cases;
    table.rows = c.rows;
    const std::optional<double> slope = NanosecondsPerComparison(table);
    ASSERT_EQ(slope.has_value(), c.nanoseconds.has_value());
    if (slope) {
        EXPECT_NEAR(*slope, *c.nanoseconds, 1e-9);
    }
}

constexpr std::array<bool, kCaseCount> kAll = {true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Tables, Slopes,
    testing::Values(
        // 2 ns per comparison plus a constant 3 µs.
        SlopeCase{
            "on_a_line", kAll, {WorstRow(1000, 5), WorstRow(2000, 7), WorstRow(4000, 11)}, 2.0},
        // Steps below 1000 lie off the line and are left out.
        SlopeCase{"small_steps_left_out",
                  kAll,
                  {WorstRow(10, 40), WorstRow(100, 0.1), WorstRow(1000, 1), WorstRow(3000, 2)},
                  0.5},
        // Scattered points: the least-squares slope of (1000, 1), (2000, 3),
        // (3000, 2) is 0.5 ns.
        SlopeCase{
            "scattered", kAll, {WorstRow(1000, 1), WorstRow(2000, 3), WorstRow(3000, 2)}, 0.5},
        // Fewer than two steps from 1000 on: all steps count.
        SlopeCase{"only_small_steps",
                  kAll,
                  {WorstRow(10, 0.02), WorstRow(100, 0.2), WorstRow(1000, 2)},
                  2.0},
        SlopeCase{"one_step", kAll, {WorstRow(1000, 1)}, std::nullopt},
        SlopeCase{"no_worst_case",
                  {true, true, false},
                  {WorstRow(1000, 1), WorstRow(2000, 3)},
                  std::nullopt},
        // The slope is the linear search's: beside the binary search the
        // same, without it none.
        SlopeCase{"beside_the_binary_search",
                  kAll,
                  {WorstRow(1000, 5), WorstRow(2000, 7), WorstRow(4000, 11)},
                  2.0,
                  {true, true}},
        SlopeCase{"binary_search_alone",
                  kAll,
                  {WorstRow(1000, 5), WorstRow(2000, 7), WorstRow(4000, 11)},
                  std::nullopt,
                  {false, true}}),
    [](const auto& info) { return info.param.name; });

// The operating system's clock: every scan of 999,999 positions takes time.
TEST_F(SeriesScanTimes, TheSteadyClockTimesRealScans) {
    SeriesSettings settings = WorstCaseAtThousand(5);
    settings.smallest = 999'999;
    settings.largest = 999'999;
    RecordingObserver observer;
    RunSeries(settings, observer);
    ASSERT_EQ(observer.scans.size(), 5u);
    for (const ScanRecord& scan : observer.scans) EXPECT_GT(scan.nanoseconds, 0);
}

}  // namespace
