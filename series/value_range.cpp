#include "value_range.h"

#include <limits>

ValueRange RangeOf(std::span<const std::int32_t> values) {
    std::int32_t low = values.front();
    std::int32_t high = values.front();
    for (const std::int32_t value : values) {
        low = value < low ? value : low;
        high = value > high ? value : high;
    }
    return {low, high};
}

std::int32_t ValueOutside(const ValueRange& range) {
    return range.high < std::numeric_limits<std::int32_t>::max() ? range.high + 1 : range.low - 1;
}
