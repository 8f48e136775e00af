#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "search_algorithm.h"
#include "value_range.h"

// The comparisons that the linear search takes to find the value at a
// position, averaged over every position of values: it stops at the value's first
// occurrence p, after p + 1 comparisons. With distinct values this is
// (N+1)/2; with repeated values it is less, and 1 when all are equal.
double ExactAverageComparisons(std::span<const std::int32_t> values);

// The linear search's mean a part at a time, so that a caller can spread a long one:
// Start with the values and their range, Advance until it says all positions
// are done, then Result. The values must not change while the sum runs.
//
// The sum is the count of each value times its first position plus 1,
// added at that first position. Sorted values take one pass, their runs
// starting at their first occurrences. Values within a narrow range take two
// passes over a table of counts indexed by the distance from the smallest
// value, a byte per value, which the second pass clears as it takes each
// count: the table is small enough to stay in the processor's cache as a
// table of positions would not, and is clean for the next sum. A value seen
// 255 times sends the sum to a table of first positions instead; a wide
// range to a hash map.
class ExactAverage {
public:
    // Makes room at once for sums over up to `positions` values, so that the
    // table need not grow from one sum to the next.
    void Reserve(std::size_t positions);
    void Start(std::span<const std::int32_t> values, const ValueRange& range);
    // Goes through up to `positions` more positions; true when all are done.
    bool Advance(std::size_t positions);
    double Result() const;

private:
    enum class Method { Sorted, Counting, TakingCounts, Table, Map };

    std::size_t Offset(std::size_t p) const {
        return static_cast<std::size_t>(std::int64_t{values_[p]} - low_);
    }
    void SortedPart(std::size_t end);
    void CountingPart(std::size_t end);
    void TakingCountsPart(std::size_t end);
    void StartTable();
    void TablePart(std::size_t end);
    void MapPart(std::size_t end);

    std::span<const std::int32_t> values_;
    Method method_ = Method::Sorted;
    std::int32_t low_ = 0;
    std::size_t width_ = 0;
    std::size_t next_ = 0;
    std::int64_t sum_ = 0;
    std::int64_t runStart_ = 0;
    // Zero everywhere but while a sum counts and takes the counts.
    std::vector<std::uint8_t> counts_;
    bool countsInUse_ = false;
    std::vector<std::int32_t> firstCount_;
    std::unordered_map<std::int32_t, std::int64_t> firstCounts_;
};

// The same mean for the binary search over ascending values: the probes that
// find each position's value, which stop at the first probe that hits an
// equal value, wherever it stands (BinaryExactAverageInParts).
double BinaryExactAverageComparisons(std::span<const std::int32_t> ascending);

// The mean for the given search, the binary one over ascending values.
double ExactAverageComparisons(SearchAlgorithm a, std::span<const std::int32_t> values);
