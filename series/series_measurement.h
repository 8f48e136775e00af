#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "scan_clock.h"
#include "scan_record.h"
#include "series_observer.h"
#include "series_settings.h"
#include "series_table.h"

// Internal to the series, not part of series.h: RunSeries is its only user.

// The readings of one case's repetitions at the current step, kept only until
// the step's row is made and then reused for the next step.
struct CaseSamples {
    std::vector<std::int64_t> comparisons;
    std::vector<std::int64_t> nanoseconds;
};

// One run of a series, step by step.
class SeriesMeasurement {
public:
    SeriesMeasurement(const SeriesSettings& settings, SeriesObserver& observer,
                      std::stop_token stop, const ScanClock& clock);

    SeriesTable Run();

private:
    // Fills and scans at dimension n; false when a stop request ended it.
    bool MeasureStep(std::int32_t n);
    ScanRecord Scan(SearchCase c, std::size_t repetition, std::int32_t absent);
    void AddWork(std::int32_t n);
    SeriesRow Summarise(std::int32_t n);

    const SeriesSettings& settings_;
    SeriesObserver& observer_;
    std::stop_token stop_;
    const ScanClock& clock_;
    std::vector<std::int32_t> dimensions_;
    std::array<CaseSamples, kCaseCount> samples_;
    std::uint32_t positionSeed_ = 0;
    std::int64_t overhead_ = 0;
    double exactAverage_ = 0;
    double totalWork_ = 0;
    double workDone_ = 0;
    SeriesProgress progress_;
};
