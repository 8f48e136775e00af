#pragma once

#include <cstdint>

#include "search_case.h"

// One scan of a series: the case, the value searched, the comparisons the
// presence test's scan counted and the nanoseconds it took, less the clock's
// own cost (never below 0), and how many runs of the same scan that time
// was taken over (one timed section, divided by the runs).
struct ScanRecord {
    SearchCase searchCase = SearchCase::Best;
    std::int32_t searched = 0;
    std::int32_t comparisons = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t runs = 1;
};
