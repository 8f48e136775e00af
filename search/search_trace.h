#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "probe.h"
#include "search_algorithm.h"

// Every comparison a search makes for a number, in order, and its answer.
// Its comparison count is the number of probes.
struct SearchTrace {
    std::vector<Probe> probes;
    bool found = false;

    std::int32_t Comparisons() const { return static_cast<std::int32_t>(probes.size()); }
};

// The search over values, which the binary search needs in ascending order.
SearchTrace TraceSearch(SearchAlgorithm a, std::span<const std::int32_t> values,
                        std::int32_t searched);

// What the search answers and how many comparisons it makes, without
// recording them: the linear search as the workbench's presence test scans,
// the binary search with one comparison per probe.
struct SearchCount {
    bool found = false;
    std::int32_t comparisons = 0;
};
SearchCount CountComparisons(SearchAlgorithm a, std::span<const std::int32_t> values,
                             std::int32_t searched);
