#pragma once

#include <stop_token>

#include "scan_clock.h"
#include "series_observer.h"
#include "series_settings.h"
#include "series_table.h"

// Runs a series on the workbench: for each step it sets the workbench's
// dimension, fills the test array with the workbench's fill, and runs the
// workbench's presence test for each repetition and case, timing each scan
// with the clock after measuring the clock's own cost (ClockOverhead), which
// every scan's time has subtracted. A stop request is honoured between two scans; the table then
// holds the steps measured completely before it. The settings must pass
// SettingsProblem. The workbench's state belongs to the series while it runs.
SeriesTable RunSeries(const SeriesSettings& settings, SeriesObserver& observer,
                      std::stop_token stop, const ScanClock& clock = SteadyScanClock());
