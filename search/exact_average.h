#pragma once

#include <cstdint>
#include <span>

#include "search_algorithm.h"

// The comparisons that the linear search takes to find the value at a
// position, averaged over every position of values: it stops at the value's first
// occurrence p, after p + 1 comparisons. With distinct values this is
// (N+1)/2; with repeated values it is less, and 1 when all are equal.
// One pass over the values, after a look at whether they are sorted and how
// widely they range.
double ExactAverageComparisons(std::span<const std::int32_t> values);

// The same mean for the binary search over ascending values: the probes that
// find each position's value, which stop at the first probe that hits an
// equal value, wherever it stands. Computed at once for distinct values,
// otherwise by a search for each position.
double BinaryExactAverageComparisons(std::span<const std::int32_t> ascending);

// The mean for the given search, the binary one over ascending values.
double ExactAverageComparisons(SearchAlgorithm a, std::span<const std::int32_t> values);
