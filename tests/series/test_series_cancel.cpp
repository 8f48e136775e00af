#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "recording_observer.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

// Four steps of 2 cases x 5 repetitions: 10 scans per step.
SeriesSettings FourSteps() {
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = 10'000;
    settings.steps = 4;
    settings.repetitions = 5;
    settings.cases = {true, false, true};
    settings.seed = 8;
    return settings;
}

struct CancelCase {
    std::string name;
    std::size_t stopAfterScan;
    std::size_t completeSteps;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class SeriesCancel : public WorkbenchFixture, public testing::WithParamInterface<CancelCase> {};

TEST_P(SeriesCancel, StopsBetweenScansAndKeepsTheCompleteSteps) {
    const CancelCase& c = GetParam();
    RecordingObserver observer;
    const SeriesSettings settings = FourSteps();
    SeriesRun run(settings, observer);
    observer.onScan = [&](std::size_t scans) {
        if (scans == c.stopAfterScan) run.RequestStop();
    };
    run.Finish();
    ASSERT_TRUE(run.Ended());
    const SeriesTable& table = run.Table();
    EXPECT_EQ(table.stopped, c.completeSteps < 4);
    EXPECT_EQ(observer.scans.size(), c.stopAfterScan) << "scans after the stop request";
    ASSERT_EQ(table.rows.size(), c.completeSteps);
    ASSERT_EQ(observer.steps.size(), c.completeSteps);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].dimension, observer.steps[i].row.dimension);
        EXPECT_EQ(observer.steps[i].scans.size(), 10u);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, SeriesCancel,
                         testing::Values(CancelCase{"after_the_first_scan", 1, 0},
                                         CancelCase{"within_the_second_step", 13, 1},
                                         CancelCase{"after_the_last_scan_of_a_step", 20, 2},
                                         CancelCase{"within_the_last_step", 39, 3},
                                         CancelCase{"after_the_last_scan", 40, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(SeriesCancelBefore, AStopRequestedBeforeTheStartMeasuresNothing) {
    RecordingObserver observer;
    const SeriesSettings settings = FourSteps();
    SeriesRun run(settings, observer);
    run.RequestStop();
    EXPECT_FALSE(run.Continue(std::chrono::milliseconds(10)));
    const SeriesTable& table = run.Table();
    EXPECT_TRUE(table.stopped);
    EXPECT_EQ(table.stepCount, 4);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_TRUE(observer.scans.empty());
}

}  // namespace
