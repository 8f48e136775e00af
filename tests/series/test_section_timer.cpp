#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "clock_resolution.h"
#include "quiet_observer.h"
#include "recording_observer.h"
#include "section_timer.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

// A clock over time that a test makes pass: each reading costs readCost
// nanoseconds, and Work() costs workCost; the readings are that time rounded
// down to the clock's tick, as Windows' performance counter at 10 MHz reads
// in steps of 100 ns.
class WorkClock final : public ScanClock {
public:
    WorkClock(std::int64_t tick, std::int64_t readCost, std::int64_t workCost)
        : tick_(tick), readCost_(readCost), workCost_(workCost) {}

    std::int64_t Nanoseconds() const override {
        now_ += readCost_;
        ++readings;
        return now_ / tick_ * tick_;
    }

    void Work() { now_ += workCost_; }

    mutable int readings = 0;

private:
    std::int64_t tick_;
    std::int64_t readCost_;
    std::int64_t workCost_;
    mutable std::int64_t now_ = 123'456'789;
};

struct ResolutionCase {
    std::string name;
    std::int64_t tick;
    std::int64_t readCost;
    std::int64_t resolution;
};

void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.name; }

class Resolutions : public testing::TestWithParam<ResolutionCase> {};

TEST_P(Resolutions, AreTheSmallestStepTheClockIsSeenToMake) {
    const ResolutionCase& c = GetParam();
    const WorkClock clock(c.tick, c.readCost, 0);
    EXPECT_EQ(ClockResolution(clock), c.resolution);
}

INSTANTIATE_TEST_SUITE_P(Clocks, Resolutions,
                         testing::Values(
                             // A clock finer than its readings: the time one reading takes.
                             ResolutionCase{"fine_clock_slow_readings", 1, 25, 25},
                             // Windows' performance counter: readings of 30 ns on a 100 ns tick.
                             ResolutionCase{"ten_megahertz", 100, 30, 100},
                             // A browser's coarse clock.
                             ResolutionCase{"five_microseconds", 5000, 40, 5000}),
                         [](const auto& info) { return info.param.name; });

TEST(ClockResolutionTest, ADifferentStepNowAndThenLeavesTheSmallest) {
    class Irregular final : public ScanClock {
    public:
        std::int64_t Nanoseconds() const override {
            now_ += (reads_++ % 3 == 0) ? 70 : 40;
            return now_;
        }

    private:
        mutable std::int64_t now_ = 0;
        mutable int reads_ = 0;
    };
    EXPECT_EQ(ClockResolution(Irregular()), 40);
}

TEST(ClockResolutionTest, AClockThatNeverAdvancesHasNone) {
    class Stopped final : public ScanClock {
    public:
        std::int64_t Nanoseconds() const override { return 42; }
    };
    EXPECT_EQ(ClockResolution(Stopped()), 0);
}

struct SectionCase {
    std::string name;
    std::int64_t tick;
    std::int64_t readCost;
    std::int64_t workCost;
};

void PrintTo(const SectionCase& c, std::ostream* out) { *out << c.name; }

class Sections : public testing::TestWithParam<SectionCase> {};

// The timer is built with the figures a series measures of the clock: its
// resolution, and the cost of an empty section (here without the reading
// cost that falls below a tick). One run comes out as what it costs, within a
// tick and a reading spread over the runs; the section that timed it lasted
// at least the shortest that counts (give or take a tick), and not
// needlessly longer.
TEST_P(Sections, RunShortWorkOftenEnoughForTheClockAndDivide) {
    const SectionCase& c = GetParam();
    WorkClock clock(c.tick, c.readCost, c.workCost);
    const SectionTimer timer(clock, c.readCost / c.tick * c.tick, ClockResolution(clock));
    std::int64_t runs = 1;
    const std::int64_t first = timer.NanosecondsPerRun(runs, [&clock] { clock.Work(); });
    const double within = static_cast<double>(c.tick + c.readCost) / static_cast<double>(runs) + 1;
    EXPECT_NEAR(first, c.workCost, within) << runs << " runs";
    const std::int64_t section = runs * c.workCost + c.readCost;
    EXPECT_GE(section + c.tick, timer.ShortestSection()) << runs << " runs";
    EXPECT_LE(section, std::max<std::int64_t>(3 * timer.ShortestSection(), c.workCost + c.readCost))
        << runs << " runs";
    // The next call starts with the runs this one needed: one section only.
    const int readings = clock.readings;
    EXPECT_NEAR(timer.NanosecondsPerRun(runs, [&clock] { clock.Work(); }), c.workCost, within);
    EXPECT_EQ(clock.readings - readings, 2);
}

INSTANTIATE_TEST_SUITE_P(Clocks, Sections,
                         testing::Values(
                             // A scan of 999,999 on a fine clock: one run is long enough.
                             SectionCase{"long_work_fine_clock", 1, 20, 250'000},
                             // The best case, 3 ns, on Windows' 10 MHz clock: a section of at
                             // least 100 ticks holds thousands of runs.
                             SectionCase{"best_case_ten_megahertz", 100, 30, 3},
                             SectionCase{"short_scan_ten_megahertz", 100, 30, 1500},
                             SectionCase{"long_scan_ten_megahertz", 100, 30, 250'000},
                             // 3 ns on a clock whose readings take 20 ns.
                             SectionCase{"best_case_fine_clock", 1, 20, 3}),
                         [](const auto& info) { return info.param.name; });

// What the clock's steps would make of one run a section: 0 or a tick.
TEST(SectionTimerTest, WithoutRepeatingTheBestCaseReadsAsWholeTicks) {
    WorkClock clock(100, 30, 3);
    const SectionTimer timer(clock, 0, 100);
    std::int64_t runs = 1;
    timer.NanosecondsPerRun(runs, [&clock] { clock.Work(); });
    EXPECT_GT(runs, 100) << "the section was not repeated";
}

TEST(SectionTimerTest, NeverAsksMoreThanTheMostRunsOfAClockThatStands) {
    class Stopped final : public ScanClock {
    public:
        std::int64_t Nanoseconds() const override { return 42; }
    };
    const Stopped clock;
    const SectionTimer timer(clock, 0, 100);
    std::int64_t runs = 1;
    std::int64_t work = 0;
    EXPECT_EQ(timer.NanosecondsPerRun(runs, [&work] { ++work; }), 0);
    EXPECT_EQ(runs, kMostRunsPerSection);
}

TEST(SectionTimerTest, ACoarseClockNeedNotMakeASectionLongerThanTheLimit) {
    const WorkClock clock(1'000'000, 40, 0);
    const SectionTimer timer(clock, 0, ClockResolution(clock));
    EXPECT_EQ(timer.ShortestSection(), kLongestShortSection);
}

// The operating system's clock read in steps of 100 ns, as on Windows.
class TenMegahertzClock final : public ScanClock {
public:
    std::int64_t Nanoseconds() const override {
        return SteadyScanClock().Nanoseconds() / 100 * 100;
    }
};

class CoarseClockSeries : public WorkbenchFixture {};

// The best case takes a few nanoseconds: on a 100 ns clock it is timed over
// many runs and comes out below one tick, not as 0 or 0.1 µs.
TEST_F(CoarseClockSeries, TimesScansShorterThanATick) {
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = 1000;
    settings.steps = 3;
    settings.repetitions = 21;
    settings.seed = 4;
    RecordingObserver observer;
    const TenMegahertzClock clock;
    const SeriesTable table = RunSeries(settings, observer, clock);
    EXPECT_EQ(table.clockResolutionNanoseconds, 100);
    ASSERT_EQ(table.rows.size(), 3u);
    for (const SeriesRow& row : table.rows) {
        const double best = row.Of(SearchAlgorithm::Linear, SearchCase::Best).medianMicroseconds;
        EXPECT_LT(best, 0.1) << "at " << row.dimension;
    }
    std::vector<std::int64_t> bestRuns;
    for (const ScanRecord& scan : observer.scans) {
        if (scan.searchCase == SearchCase::Best) bestRuns.push_back(scan.runs);
    }
    std::nth_element(bestRuns.begin(), bestRuns.begin() + bestRuns.size() / 2, bestRuns.end());
    EXPECT_GE(bestRuns[bestRuns.size() / 2], 100) << "the best case was not timed many at a time";
}

}  // namespace
