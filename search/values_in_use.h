#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "workbench.h"

// Positions 0..N-1 of the workbench's test array, N being its dimension: the
// values a search examines.
inline std::span<const std::int32_t> ValuesInUse() {
    return {TestArray.data(), static_cast<std::size_t>(Dimension)};
}
