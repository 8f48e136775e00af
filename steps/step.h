#pragma once

#include <cstdint>

// The lines of the presence search as the program shows it, in order.
enum class PseudocodeLine { Loop, Compare, AnswerYes, AnswerNo };

inline constexpr int kPseudocodeLineCount = 4;

// One comparison of the scan: the position compared, the value found there,
// whether it equals the searched number, and the line that the comparison
// leaves the search on: the comparison itself, or the answer when it is the
// last one.
struct Step {
    std::int32_t position = 0;
    std::int32_t value = 0;
    bool equal = false;
    PseudocodeLine line = PseudocodeLine::Compare;

    friend bool operator==(const Step&, const Step&) = default;
};
