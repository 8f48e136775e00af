#include "statistics.h"

#include <algorithm>
#include <numeric>

std::int64_t Minimum(std::span<const std::int64_t> samples) {
    return *std::min_element(samples.begin(), samples.end());
}

std::int64_t Maximum(std::span<const std::int64_t> samples) {
    return *std::max_element(samples.begin(), samples.end());
}

double Mean(std::span<const std::int64_t> samples) {
    const std::int64_t sum = std::accumulate(samples.begin(), samples.end(), std::int64_t{0});
    return static_cast<double>(sum) / static_cast<double>(samples.size());
}

double Median(std::span<std::int64_t> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1) return static_cast<double>(*middle);
    const std::int64_t below = *std::max_element(samples.begin(), middle);
    return (static_cast<double>(below) + static_cast<double>(*middle)) / 2;
}
