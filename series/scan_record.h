#pragma once

#include <cstdint>

#include "search_algorithm.h"
#include "search_case.h"

// One scan of a series: the search and the case, the value searched, the
// comparisons the search counted and the nanoseconds it took, less the
// clock's own cost (never below 0), and how many runs of the same scan that
// time was taken over (one timed section, divided by the runs). The linear
// search's scan is the workbench's presence test's.
struct ScanRecord {
    SearchCase searchCase = SearchCase::Best;
    std::int32_t searched = 0;
    std::int32_t comparisons = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t runs = 1;
    SearchAlgorithm algorithm = SearchAlgorithm::Linear;
};
