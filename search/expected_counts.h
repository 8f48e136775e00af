#pragma once

#include <cstdint>

#include "search_algorithm.h"
#include "search_case.h"

// ⌊log₂ n⌋ for n of 1 or more.
std::int32_t FloorLog2(std::int32_t n);

// The comparisons a case takes over n distinct values, n of 1 or more: the
// best case one; the average case (n + 1) / 2 for the linear search and, for
// the binary search, the mean over the n positions of the probes that find
// each, computed exactly; the worst case n, and ⌊log₂ n⌋ + 1 for the binary
// search, which no search of n values exceeds.
double ExpectedComparisons(SearchAlgorithm a, SearchCase c, std::int32_t n);

// The fewest and most comparisons that a number not held takes: n for the
// linear search; ⌊log₂(n + 1)⌋ to ⌊log₂ n⌋ + 1 for the binary search, so
// ⌊log₂ n⌋ or ⌊log₂ n⌋ + 1.
struct CountRange {
    std::int32_t fewest = 0;
    std::int32_t most = 0;

    friend bool operator==(const CountRange&, const CountRange&) = default;
};
CountRange NotHeldComparisons(SearchAlgorithm a, std::int32_t n);
