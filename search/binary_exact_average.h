#pragma once

#include <cstdint>
#include <span>

// The binary search's exact average a part at a time, so that a caller can
// spread a long one: the probes that find each position's value over
// ascending values, which stop at the first probe that hits an equal value,
// averaged over every position. Start with the values, Advance until it says
// all positions are done, then Result. Distinct values take no parts, their
// mean being computed at once (ExpectedComparisons); otherwise each run of
// equal values is searched once and counted for each of its positions. The
// values must not change while the sum runs.
class BinaryExactAverageInParts {
public:
    void Start(std::span<const std::int32_t> ascending);
    // Goes through up to `positions` more positions; true when all are done.
    bool Advance(std::size_t positions);
    double Result() const { return mean_; }

private:
    std::span<const std::int32_t> values_;
    std::size_t next_ = 0;
    std::int64_t sum_ = 0;
    double mean_ = 0;
};
