#pragma once

#include <optional>

#include "series_table.h"

// Steps from this dimension on count for the time per comparison: below it a
// scan is too short for its time to grow in proportion to N.
inline constexpr std::int32_t kSlopeFromDimension = 1000;

// The time one comparison of the linear search takes, in nanoseconds: the
// slope of its worst case's median time over the dimension, fitted by least
// squares over the steps with N >= kSlopeFromDimension, or over all steps
// when fewer than two reach it. Nothing without the linear search's worst
// case or with fewer than two steps.
std::optional<double> NanosecondsPerComparison(const SeriesTable& table);
