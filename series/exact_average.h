#pragma once

#include <cstdint>
#include <span>

// The comparisons that finding the value at a position takes, averaged over
// every position of values: the search stops at the value's first
// occurrence p, after p + 1 comparisons. With distinct values this is
// (N+1)/2; with repeated values it is less, and 1 when all are equal.
// One pass over the values, after a look at whether they are sorted and how
// widely they range.
double ExactAverageComparisons(std::span<const std::int32_t> values);
