#include "exact_average.h"

#include <algorithm>
#include <functional>

#include "binary_exact_average.h"

namespace {

// A table wider than this many entries per value is left to the hash map.
constexpr std::int64_t kTableWidthPerValue = 4;
// The most a byte of the table of counts holds.
constexpr std::uint8_t kMostCounted = 255;

bool Sorted(std::span<const std::int32_t> values) {
    return std::is_sorted(values.begin(), values.end(), std::less<>()) ||
           std::is_sorted(values.begin(), values.end(), std::greater<>());
}

}  // namespace

double ExactAverageComparisons(std::span<const std::int32_t> values) {
    if (values.empty()) return 0;
    ExactAverage average;
    average.Start(values, RangeOf(values));
    while (!average.Advance(values.size())) {
    }
    return average.Result();
}

void ExactAverage::Reserve(std::size_t positions) {
    counts_.reserve(positions * static_cast<std::size_t>(kTableWidthPerValue));
}

void ExactAverage::Start(std::span<const std::int32_t> values, const ValueRange& range) {
    values_ = values;
    next_ = 0;
    sum_ = 0;
    runStart_ = 0;
    low_ = range.low;
    const std::int64_t width = std::int64_t{range.high} - range.low + 1;
    width_ = static_cast<std::size_t>(width);
    // A sum stopped half-way leaves counts behind.
    if (countsInUse_) std::fill(counts_.begin(), counts_.end(), std::uint8_t{0});
    countsInUse_ = false;
    if (Sorted(values)) {
        method_ = Method::Sorted;
    } else if (width <= kTableWidthPerValue * static_cast<std::int64_t>(values.size())) {
        method_ = Method::Counting;
        if (counts_.size() < width_) counts_.resize(width_);
        countsInUse_ = true;
    } else {
        method_ = Method::Map;
        firstCounts_.clear();
        firstCounts_.reserve(values.size());
    }
}

bool ExactAverage::Advance(std::size_t positions) {
    const std::size_t end =
        values_.size() - next_ <= positions ? values_.size() : next_ + positions;
    switch (method_) {
        case Method::Sorted:
            SortedPart(end);
            break;
        case Method::Counting:
            CountingPart(end);
            break;
        case Method::TakingCounts:
            TakingCountsPart(end);
            break;
        case Method::Table:
            TablePart(end);
            break;
        case Method::Map:
            MapPart(end);
            break;
    }
    return method_ != Method::Counting && next_ == values_.size();
}

double ExactAverage::Result() const {
    if (values_.empty()) return 0;
    return static_cast<double>(sum_) / static_cast<double>(values_.size());
}

// In a sorted array a value's first occurrence starts its run.
void ExactAverage::SortedPart(std::size_t end) {
    for (std::size_t p = next_; p < end; ++p) {
        if (p > 0 && values_[p] != values_[p - 1]) runStart_ = static_cast<std::int64_t>(p);
        sum_ += runStart_ + 1;
    }
    next_ = end;
}

// The first pass: how often each value occurs.
void ExactAverage::CountingPart(std::size_t end) {
    bool full = false;
    for (std::size_t p = next_; p < end; ++p) {
        std::uint8_t& count = counts_[Offset(p)];
        full |= count == kMostCounted;
        ++count;
    }
    if (full) {
        StartTable();
        return;
    }
    next_ = end;
    if (next_ < values_.size()) return;
    method_ = Method::TakingCounts;
    next_ = 0;
}

// The second pass: at each value's first occurrence, its count times the
// position plus 1; the count is taken, so later occurrences add nothing.
void ExactAverage::TakingCountsPart(std::size_t end) {
    std::int64_t sum = sum_;
    for (std::size_t p = next_; p < end; ++p) {
        std::uint8_t& count = counts_[Offset(p)];
        sum += std::int64_t{count} * static_cast<std::int64_t>(p + 1);
        count = 0;
    }
    sum_ = sum;
    next_ = end;
    if (next_ == values_.size()) countsInUse_ = false;
}

void ExactAverage::StartTable() {
    std::fill(counts_.begin(), counts_.end(), std::uint8_t{0});
    countsInUse_ = false;
    method_ = Method::Table;
    next_ = 0;
    firstCount_.assign(width_, 0);
}

// Each value's first position plus 1 in a table indexed by its distance from
// the smallest.
void ExactAverage::TablePart(std::size_t end) {
    std::int64_t sum = sum_;
    for (std::size_t p = next_; p < end; ++p) {
        std::int32_t& first = firstCount_[Offset(p)];
        if (first == 0) first = static_cast<std::int32_t>(p + 1);
        sum += first;
    }
    sum_ = sum;
    next_ = end;
}

void ExactAverage::MapPart(std::size_t end) {
    for (std::size_t p = next_; p < end; ++p)
        sum_ +=
            firstCounts_.try_emplace(values_[p], static_cast<std::int64_t>(p + 1)).first->second;
    next_ = end;
}

double BinaryExactAverageComparisons(std::span<const std::int32_t> ascending) {
    BinaryExactAverageInParts average;
    average.Start(ascending);
    while (!average.Advance(ascending.size())) {
    }
    return average.Result();
}

double ExactAverageComparisons(SearchAlgorithm a, std::span<const std::int32_t> values) {
    return a == SearchAlgorithm::Binary ? BinaryExactAverageComparisons(values)
                                        : ExactAverageComparisons(values);
}
