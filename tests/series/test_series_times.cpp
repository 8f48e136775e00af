#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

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
    std::vector<std::int64_t> durations;
    double medianMicroseconds;
    double nanosecondsPerComparison;
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.name; }

class SeriesTimes : public WorkbenchFixture, public testing::WithParamInterface<TimeCase> {};

TEST_P(SeriesTimes, TakesTheMedianOfTheScansAndTheTimePerComparison) {
    const TimeCase& c = GetParam();
    const ScriptedScanClock clock(c.durations);
    QuietObserver observer;
    const SeriesTable table =
        RunSeries(WorstCaseAtThousand(static_cast<std::int32_t>(c.durations.size())), observer,
                  std::stop_token(), clock);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(table.rows[0].cases[CaseIndex(SearchCase::Worst)].medianMicroseconds,
                     c.medianMicroseconds);
    EXPECT_DOUBLE_EQ(table.rows[0].nanosecondsPerComparison, c.nanosecondsPerComparison);
}

INSTANTIATE_TEST_SUITE_P(Durations, SeriesTimes,
                         testing::Values(TimeCase{"one_scan", {2500}, 2.5, 2.5},
                                         TimeCase{
                                             "odd_count", {5000, 1000, 3000, 2000, 4000}, 3.0, 3.0},
                                         TimeCase{"even_count", {1000, 4000, 2000, 3000}, 2.5, 2.5},
                                         TimeCase{"outlier", {1000, 1000, 1000, 97'000}, 1.0, 1.0}),
                         [](const auto& info) { return info.param.name; });

class SeriesScanTimes : public WorkbenchFixture {};

// Over several cases the time per comparison weighs each case by its median
// and its mean count: the best case's scan of one position adds its time but
// hardly any comparisons.
TEST_F(SeriesScanTimes, TimePerComparisonSumsTheCasesMedians) {
    SeriesSettings settings = WorstCaseAtThousand(3);
    settings.cases = {true, false, true};
    // Repetition by repetition: the best case, then the worst.
    const ScriptedScanClock clock({400, 3000, 500, 2000, 600, 4000});
    QuietObserver observer;
    const SeriesTable table = RunSeries(settings, observer, std::stop_token(), clock);
    ASSERT_EQ(table.rows.size(), 1u);
    const SeriesRow& row = table.rows[0];
    EXPECT_DOUBLE_EQ(row.cases[CaseIndex(SearchCase::Best)].medianMicroseconds, 0.5);
    EXPECT_DOUBLE_EQ(row.cases[CaseIndex(SearchCase::Worst)].medianMicroseconds, 3.0);
    EXPECT_DOUBLE_EQ(row.nanosecondsPerComparison, (500.0 + 3000.0) / (1 + 1000));
}

// Each scan is timed on its own: what the series does between scans (the
// fill, the statistics) falls between the pairs of readings.
TEST_F(SeriesScanTimes, ReportsTheDurationOfEveryScan) {
    const ScriptedScanClock clock({700, 900, 1100});
    RecordingObserver observer;
    RunSeries(WorstCaseAtThousand(3), observer, std::stop_token(), clock);
    ASSERT_EQ(observer.scans.size(), 3u);
    EXPECT_EQ(observer.scans[0].nanoseconds, 700);
    EXPECT_EQ(observer.scans[1].nanoseconds, 900);
    EXPECT_EQ(observer.scans[2].nanoseconds, 1100);
}

// The operating system's clock: every scan of 999,999 positions takes time.
TEST_F(SeriesScanTimes, TheSteadyClockTimesRealScans) {
    SeriesSettings settings = WorstCaseAtThousand(5);
    settings.smallest = 999'999;
    settings.largest = 999'999;
    RecordingObserver observer;
    RunSeries(settings, observer, std::stop_token());
    ASSERT_EQ(observer.scans.size(), 5u);
    for (const ScanRecord& scan : observer.scans) EXPECT_GT(scan.nanoseconds, 0);
}

}  // namespace
