#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search_algorithm.h"
#include "search_case.h"

// The figures of one case at one step, over its repetitions.
struct CaseFigures {
    std::int64_t fewestComparisons = 0;
    double meanComparisons = 0;
    std::int64_t mostComparisons = 0;
    // Without the clock's own cost.
    double medianMicroseconds = 0;
};

// One complete step: its dimension, the figures of each measured case for
// each measured search and, when the average case is measured, each search's
// exact average of the comparisons over all positions of the array it was
// measured on (ExactAverageComparisons).
struct SeriesRow {
    std::int32_t dimension = 0;
    std::array<std::array<CaseFigures, kCaseCount>, kAlgorithmCount> figures{};
    std::array<double, kAlgorithmCount> exactAverages{};

    CaseFigures& Of(SearchAlgorithm a, SearchCase c) {
        return figures[AlgorithmIndex(a)][CaseIndex(c)];
    }
    const CaseFigures& Of(SearchAlgorithm a, SearchCase c) const {
        return figures[AlgorithmIndex(a)][CaseIndex(c)];
    }
    double ExactAverage(SearchAlgorithm a) const { return exactAverages[AlgorithmIndex(a)]; }
};

// What a series measured: the searches and the cases it measured, one row
// per complete step in increasing dimension, the clock's own cost that every
// scan's time has had subtracted and the clock's resolution
// (ClockResolution), how many steps the series had (steps whose dimensions
// rounding made equal count once) and whether a stop request ended it before
// its last step.
struct SeriesTable {
    std::array<bool, kAlgorithmCount> algorithms = {true, false};
    std::array<bool, kCaseCount> cases = {true, true, true};
    std::vector<SeriesRow> rows;
    std::int64_t clockOverheadNanoseconds = 0;
    std::int64_t clockResolutionNanoseconds = 0;
    std::int32_t stepCount = 0;
    bool stopped = false;

    bool Measured(SearchAlgorithm a) const { return algorithms[AlgorithmIndex(a)]; }
    bool Measured(SearchCase c) const { return cases[CaseIndex(c)]; }
};
