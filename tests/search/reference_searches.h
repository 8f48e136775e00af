#pragma once

#include <cstdint>
#include <vector>

// The searches as a textbook writes them, apart from the program's own: what
// each answers and how many comparisons it makes.
struct ReferenceAnswer {
    bool found;
    std::int32_t comparisons;

    friend bool operator==(const ReferenceAnswer&, const ReferenceAnswer&) = default;
};

inline ReferenceAnswer ReferenceLinear(const std::vector<std::int32_t>& values,
                                       std::int32_t searched) {
    std::int32_t compared = 0;
    for (const std::int32_t value : values) {
        ++compared;
        if (value == searched) return {true, compared};
    }
    return {false, compared};
}

// Recursive, over the half-open range [low, high), the middle taken as
// low + (high - 1 - low) / 2, which is (Links + Rechts) div 2.
inline ReferenceAnswer ReferenceBinary(const std::vector<std::int32_t>& ascending,
                                       std::int32_t searched, std::size_t low, std::size_t high,
                                       std::int32_t comparedSoFar = 0) {
    if (low >= high) return {false, comparedSoFar};
    const std::size_t middle = low + (high - 1 - low) / 2;
    const std::int32_t compared = comparedSoFar + 1;
    if (ascending[middle] == searched) return {true, compared};
    if (ascending[middle] < searched)
        return ReferenceBinary(ascending, searched, middle + 1, high, compared);
    return ReferenceBinary(ascending, searched, low, middle, compared);
}

inline ReferenceAnswer ReferenceBinary(const std::vector<std::int32_t>& ascending,
                                       std::int32_t searched) {
    return ReferenceBinary(ascending, searched, 0, ascending.size());
}
