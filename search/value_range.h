#pragma once

#include <cstdint>
#include <span>

// The smallest and the largest of some values.
struct ValueRange {
    std::int32_t low = 0;
    std::int32_t high = 0;
};

// One plain pass over values, which must not be empty.
ValueRange RangeOf(std::span<const std::int32_t> values);
