#pragma once

#include <cstdint>

// Internal to the series and its benchmark, not part of series.h.

// The listing of a series' fills: the series shows no values, only counts and
// times, so it keeps none.
struct SilentListing {
    void Append(std::int32_t) {}
};
