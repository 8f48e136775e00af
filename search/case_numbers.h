#pragma once

#include <cstdint>
#include <span>

#include "search_algorithm.h"
#include "search_case.h"
#include "value_range.h"

// A number that none of values holds: one above the largest value; where
// that is the largest integer, one below the smallest; where that is the
// smallest integer too, the first number missing between them. values holds
// at least one value.
std::int32_t NumberNotHeld(std::span<const std::int32_t> values);
// The same with the smallest and the largest of values known already.
std::int32_t NumberNotHeld(std::span<const std::int32_t> values, const ValueRange& range);

// The number a case searches in values, which the binary search needs in
// ascending order:
// - best: the value compared first, at position 0 for the linear search, at
//   the first Mitte, (N - 1) div 2, for the binary search;
// - average: the value at a position drawn from 0..N-1 with the generator
//   state seed, which the draw advances;
// - worst: a number not held; for the binary search the one of them it takes
//   the most comparisons for, above the largest value wherever there is room.
std::int32_t CaseNumber(SearchAlgorithm a, SearchCase c, std::span<const std::int32_t> values,
                        std::uint32_t& seed);
