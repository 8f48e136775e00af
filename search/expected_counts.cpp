#include "expected_counts.h"

#include <bit>
#include <cstdint>
#include <map>
#include <utility>

namespace {

// The probes that find each of n distinct values, summed: the middle takes
// one, and each value of the halves below and above it one more than within
// its half. The halves of a range of k positions have (k - 1) / 2 and k / 2,
// so the ranges of one depth have at most two sizes, one apart; they are
// counted by size, depth after depth.
std::int64_t BinaryProbeSum(std::int32_t n) {
    std::map<std::int32_t, std::int64_t> ranges;
    if (n > 0) ranges[n] = 1;
    std::int64_t sum = 0;
    for (std::int64_t depth = 1; !ranges.empty(); ++depth) {
        std::map<std::int32_t, std::int64_t> halves;
        for (const auto& [size, count] : ranges) {
            sum += depth * count;
            halves[(size - 1) / 2] += count;
            halves[size / 2] += count;
        }
        halves.erase(0);
        ranges = std::move(halves);
    }
    return sum;
}

double AverageComparisons(SearchAlgorithm a, std::int32_t n) {
    if (a == SearchAlgorithm::Linear) return (static_cast<double>(n) + 1) / 2;
    return static_cast<double>(BinaryProbeSum(n)) / static_cast<double>(n);
}

}  // namespace

std::int32_t FloorLog2(std::int32_t n) {
    return static_cast<std::int32_t>(std::bit_width(static_cast<std::uint32_t>(n))) - 1;
}

double ExpectedComparisons(SearchAlgorithm a, SearchCase c, std::int32_t n) {
    switch (c) {
        case SearchCase::Best:
            return 1;
        case SearchCase::Average:
            return AverageComparisons(a, n);
        case SearchCase::Worst:
            break;
    }
    return a == SearchAlgorithm::Linear ? n : FloorLog2(n) + 1;
}

CountRange NotHeldComparisons(SearchAlgorithm a, std::int32_t n) {
    if (a == SearchAlgorithm::Linear) return {n, n};
    return {FloorLog2(n + 1), FloorLog2(n) + 1};
}
