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
    double medianMicroseconds = 0;
};

// One complete step: its dimension, the figures of each measured case, and
// the time per comparison: the sum of the measured cases' median times over
// the sum of their mean comparisons, so that a scan slowed by something else
// weighs no more than in the medians.
struct SeriesRow {
    std::int32_t dimension = 0;
    std::array<CaseFigures, kCaseCount> cases{};
    double nanosecondsPerComparison = 0;
};

// What a series measured: the cases it measured and one row per complete
// step, in increasing dimension.
struct SeriesTable {
    std::array<bool, kCaseCount> cases = {true, true, true};
    std::vector<SeriesRow> rows;
};
