#pragma once

#include <cstdint>
#include <span>

#include "search_trace.h"

// The binary search on an ascending array: while the range Links..Rechts is
// open, Mitte = (Links + Rechts) div 2 is compared with the searched number,
// one three-way comparison counted per probe: equal answers JA; a smaller
// value there leaves Mitte + 1..Rechts open, a larger one Links..Mitte - 1.
// An empty range answers NEIN. Among equal values it finds the one its
// probes hit first, not necessarily the first of them.
SearchTrace BinaryTrace(std::span<const std::int32_t> values, std::int32_t searched);
SearchCount BinaryCount(std::span<const std::int32_t> values, std::int32_t searched);
