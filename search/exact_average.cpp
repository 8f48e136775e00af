#include "exact_average.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "binary_search.h"
#include "expected_counts.h"

namespace {

// In a sorted array a value's first occurrence starts its run.
template <class Order>
bool SortedBy(std::span<const std::int32_t> values, Order order) {
    return std::is_sorted(values.begin(), values.end(), order);
}

std::int64_t SortedSum(std::span<const std::int32_t> values) {
    std::int64_t sum = 0;
    std::int64_t runStart = 0;
    for (std::size_t p = 0; p < values.size(); ++p) {
        if (p > 0 && values[p] != values[p - 1]) runStart = static_cast<std::int64_t>(p);
        sum += runStart + 1;
    }
    return sum;
}

// Values within a narrow range: each value's first count in a table indexed
// by its distance from the smallest.
std::int64_t TableSum(std::span<const std::int32_t> values, std::int32_t low, std::size_t width) {
    std::vector<std::int32_t> firstCount(width, 0);
    std::int64_t sum = 0;
    for (std::size_t p = 0; p < values.size(); ++p) {
        std::int32_t& first = firstCount[static_cast<std::size_t>(std::int64_t{values[p]} - low)];
        if (first == 0) first = static_cast<std::int32_t>(p + 1);
        sum += first;
    }
    return sum;
}

std::int64_t MapSum(std::span<const std::int32_t> values) {
    std::unordered_map<std::int32_t, std::int64_t> firstCount;
    firstCount.reserve(values.size());
    std::int64_t sum = 0;
    for (std::size_t p = 0; p < values.size(); ++p)
        sum += firstCount.try_emplace(values[p], static_cast<std::int64_t>(p + 1)).first->second;
    return sum;
}

// A table wider than this many entries per value is left to the hash map.
constexpr std::int64_t kTableWidthPerValue = 4;

std::int64_t Sum(std::span<const std::int32_t> values) {
    if (SortedBy(values, std::less<>()) || SortedBy(values, std::greater<>()))
        return SortedSum(values);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const std::int64_t width = std::int64_t{*high} - *low + 1;
    if (width <= kTableWidthPerValue * static_cast<std::int64_t>(values.size()))
        return TableSum(values, *low, static_cast<std::size_t>(width));
    return MapSum(values);
}

}  // namespace

double ExactAverageComparisons(std::span<const std::int32_t> values) {
    if (values.empty()) return 0;
    return static_cast<double>(Sum(values)) / static_cast<double>(values.size());
}

double BinaryExactAverageComparisons(std::span<const std::int32_t> ascending) {
    if (ascending.empty()) return 0;
    const auto n = static_cast<std::int32_t>(ascending.size());
    if (std::adjacent_find(ascending.begin(), ascending.end()) == ascending.end())
        return ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Average, n);
    std::int64_t sum = 0;
    for (const std::int32_t value : ascending) sum += BinaryCount(ascending, value).comparisons;
    return static_cast<double>(sum) / n;
}

double ExactAverageComparisons(SearchAlgorithm a, std::span<const std::int32_t> values) {
    return a == SearchAlgorithm::Binary ? BinaryExactAverageComparisons(values)
                                        : ExactAverageComparisons(values);
}
