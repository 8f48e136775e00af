#pragma once

#include <chrono>
#include <memory>

#include "piece_costs.h"
#include "scan_clock.h"
#include "series_observer.h"
#include "series_settings.h"
#include "series_table.h"

class SeriesMeasurement;

// A series on the workbench, run a slice at a time: for each step it sets
// the workbench's dimension, fills the test array with the workbench's fill,
// and runs the workbench's scan for each repetition and case, timing each
// scan with the clock after measuring the clock's resolution and its own cost
// (ClockResolution, ClockOverhead); every scan's time has that cost
// subtracted, and scans shorter than the clock can time are timed many at a
// time (SectionTimer). A slice does the pieces of work that fit in the time
// it is given, so that a caller on an event loop can run a series without a
// thread and stay responsive. A stop request is honoured before the next
// piece; the table then holds the steps measured completely before it. The
// settings must pass SettingsProblem. The workbench's state belongs to the
// series until it has ended.
class SeriesRun {
public:
    SeriesRun(const SeriesSettings& settings, SeriesObserver& observer,
              const ScanClock& clock = SteadyScanClock());
    ~SeriesRun();
    SeriesRun(const SeriesRun&) = delete;
    SeriesRun& operator=(const SeriesRun&) = delete;

    // Works for about `slice`: at least one piece, and then each piece that
    // is expected to end within the slice. False once the series has ended,
    // complete or stopped.
    bool Continue(std::chrono::nanoseconds slice);
    // Runs the series to its end.
    void Finish();
    // The series ends before its next piece.
    void RequestStop() { stopRequested_ = true; }
    bool Ended() const;
    // The table so far; once the series has ended, its complete steps.
    const SeriesTable& Table() const;
    const SeriesProgress& Progress() const;
    SeriesTable TakeTable();

private:
    // False once the series has ended.
    bool BeforeNextPiece();

    SeriesSettings settings_;
    std::unique_ptr<SeriesMeasurement> measurement_;
    PieceCosts costs_;
    bool stopRequested_ = false;
};

// Runs a series to its end at once.
SeriesTable RunSeries(const SeriesSettings& settings, SeriesObserver& observer,
                      const ScanClock& clock = SteadyScanClock());
