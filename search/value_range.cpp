#include "value_range.h"

ValueRange RangeOf(std::span<const std::int32_t> values) {
    std::int32_t low = values.front();
    std::int32_t high = values.front();
    for (const std::int32_t value : values) {
        low = value < low ? value : low;
        high = value > high ? value : high;
    }
    return {low, high};
}
