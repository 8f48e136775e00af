#include "binary_exact_average.h"

#include <algorithm>

#include "binary_search.h"
#include "expected_counts.h"

void BinaryExactAverageInParts::Start(std::span<const std::int32_t> ascending) {
    values_ = ascending;
    sum_ = 0;
    mean_ = 0;
    next_ = ascending.size();
    if (ascending.empty()) return;
    const auto n = static_cast<std::int32_t>(ascending.size());
    if (std::adjacent_find(ascending.begin(), ascending.end()) == ascending.end()) {
        mean_ = ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Average, n);
        return;
    }
    next_ = 0;
}

bool BinaryExactAverageInParts::Advance(std::size_t positions) {
    const std::size_t size = values_.size();
    if (next_ == size) return true;
    const std::size_t end = size - next_ <= positions ? size : next_ + positions;
    std::size_t p = next_;
    while (p < end) {
        // A run's positions all hold the value one search finds.
        const auto run = std::upper_bound(values_.begin() + static_cast<std::ptrdiff_t>(p),
                                          values_.end(), values_[p]);
        const auto runEnd = static_cast<std::size_t>(run - values_.begin());
        sum_ += std::int64_t{BinaryCount(values_, values_[p]).comparisons} *
                static_cast<std::int64_t>(runEnd - p);
        p = runEnd;
    }
    next_ = p;
    if (next_ < size) return false;
    mean_ = static_cast<double>(sum_) / static_cast<double>(size);
    return true;
}
