#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search_case.h"

// The figures of one case at one step, over its repetitions.
struct CaseFigures {
    std::int64_t fewestComparisons = 0;
    double meanComparisons = 0;
    std::int64_t mostComparisons = 0;
    // Without the clock's own cost.
    double medianMicroseconds = 0;
};

// One complete step: its dimension, the figures of each measured case and,
// when the average case is measured, the exact average of the comparisons
// over all positions of the array as filled (ExactAverageComparisons).
struct SeriesRow {
    std::int32_t dimension = 0;
    std::array<CaseFigures, kCaseCount> cases{};
    double exactAverageComparisons = 0;
};

// What a series measured: the cases it measured, one row per complete step
// in increasing dimension, the clock's own cost that every scan's time has
// had subtracted and the clock's resolution (ClockResolution), how many steps the series had (steps
// whose dimensions rounding made equal count once) and whether a stop request ended it before its
// last step.
struct SeriesTable {
    std::array<bool, kCaseCount> cases = {true, true, true};
    std::vector<SeriesRow> rows;
    std::int64_t clockOverheadNanoseconds = 0;
    std::int64_t clockResolutionNanoseconds = 0;
    std::int32_t stepCount = 0;
    bool stopped = false;
};
