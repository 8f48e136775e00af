#pragma once

#include <cstdint>

// How the value at the compared position stands to the searched number. The
// linear search asks only whether they are equal; the binary search makes
// one three-way comparison: equal, smaller or larger.
enum class Outcome { Equal, Smaller, Larger };

// Positions left..right of the array, none when left > right.
struct Range {
    std::int32_t left = 0;
    std::int32_t right = -1;

    bool Empty() const { return left > right; }
    bool Holds(std::int32_t position) const { return left <= position && position <= right; }
    friend bool operator==(const Range&, const Range&) = default;
};

// One comparison of a search: the range still open when it was made, the
// position compared and the value there, how that value stands to the
// searched number, and the range still open after it (the same range once
// the number is found).
struct Probe {
    Range before;
    std::int32_t position = 0;
    std::int32_t value = 0;
    Outcome outcome = Outcome::Equal;
    Range after;

    friend bool operator==(const Probe&, const Probe&) = default;
};
