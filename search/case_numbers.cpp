#include "case_numbers.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "binary_search.h"
#include "random_source.h"

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

std::vector<std::int32_t> Sorted(std::span<const std::int32_t> values) {
    std::vector<std::int32_t> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The numbers just above each value that the next larger value leaves
// missing, in ascending order, and the number below the smallest where there
// is room; of ascending values.
std::vector<std::int32_t> GapNumbers(std::span<const std::int32_t> ascending) {
    std::vector<std::int32_t> gaps;
    if (ascending.front() > kSmallest) gaps.push_back(ascending.front() - 1);
    for (std::size_t p = 1; p < ascending.size(); ++p) {
        if (ascending[p] > ascending[p - 1] + std::int64_t{1}) gaps.push_back(ascending[p - 1] + 1);
    }
    return gaps;
}

// Above the largest value the binary search goes right at every probe and
// takes ⌊log₂ N⌋ + 1 comparisons, more than any other number. Without room
// there, the missing number it takes the most comparisons for.
std::int32_t BinaryWorst(std::span<const std::int32_t> ascending) {
    if (ascending.back() < kLargest) return ascending.back() + 1;
    const std::vector<std::int32_t> gaps = GapNumbers(ascending);
    return *std::max_element(gaps.begin(), gaps.end(), [&](std::int32_t a, std::int32_t b) {
        return BinaryCount(ascending, a).comparisons < BinaryCount(ascending, b).comparisons;
    });
}

}  // namespace

std::int32_t NumberNotHeld(std::span<const std::int32_t> values) {
    return NumberNotHeld(values, RangeOf(values));
}

std::int32_t NumberNotHeld(std::span<const std::int32_t> values, const ValueRange& range) {
    if (range.high < kLargest) return range.high + 1;
    if (range.low > kSmallest) return range.low - 1;
    // Fewer values than integers: some number between the ends is missing.
    return GapNumbers(Sorted(values)).front();
}

std::int32_t CaseNumber(SearchAlgorithm a, SearchCase c, std::span<const std::int32_t> values,
                        std::uint32_t& seed) {
    const auto n = static_cast<std::int32_t>(values.size());
    switch (c) {
        case SearchCase::Best:
            return values[a == SearchAlgorithm::Binary ? static_cast<std::size_t>((n - 1) / 2) : 0];
        case SearchCase::Average:
            return values[static_cast<std::size_t>(NextBelow(seed, n))];
        case SearchCase::Worst:
            break;
    }
    return a == SearchAlgorithm::Binary ? BinaryWorst(values) : NumberNotHeld(values);
}
