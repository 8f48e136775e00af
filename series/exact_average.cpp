#include "exact_average.h"

#include <cstdint>
#include <unordered_map>

double ExactAverageComparisons(std::span<const std::int32_t> values) {
    if (values.empty()) return 0;
    std::unordered_map<std::int32_t, std::int64_t> firstComparisons;
    firstComparisons.reserve(values.size());
    std::int64_t sum = 0;
    for (std::size_t p = 0; p < values.size(); ++p) {
        const auto position = static_cast<std::int64_t>(p);
        sum += firstComparisons.try_emplace(values[p], position + 1).first->second;
    }
    return static_cast<double>(sum) / static_cast<double>(values.size());
}
