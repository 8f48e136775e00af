#pragma once

#include <cstdint>
#include <optional>

#include "probe.h"

// The lines of the searches' pseudocode, the linear search's four and the
// binary search's eight (pseudocode.h gives each search's lines in order).
enum class PseudocodeLine {
    Loop,
    Compare,
    AnswerYes,
    AnswerNo,
    Bounds,
    While,
    Middle,
    ThreeWay,
    Found,
    GoRight,
    GoLeft,
    NotFound
};

inline constexpr int kPseudocodeLineCount = 12;

// One step of a search: a comparison, or, after the last comparison of a
// search without a match, the answer NEIN as a step of its own. position and
// value are the compared ones (for the answer NEIN the last compared), open
// the range the comparison was made in, after the range it leaves open. line
// is the pseudocode line the step leaves the search on; next the line it
// goes on with, marked beside it: the loop's head when the search moves on,
// the answer NEIN when no range is left.
struct Step {
    std::int32_t position = 0;
    std::int32_t value = 0;
    bool equal = false;
    Outcome outcome = Outcome::Equal;
    Range open;
    Range after;
    PseudocodeLine line = PseudocodeLine::Compare;
    std::optional<PseudocodeLine> next;

    friend bool operator==(const Step&, const Step&) = default;
};

// Whether the step answers, JA or NEIN.
bool IsAnswer(PseudocodeLine line);
