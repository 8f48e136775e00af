#pragma once

#include <cstdint>

#include "search_algorithm.h"
#include "search_case.h"

// What a series does next, one piece at a time: measure the clock, fill the
// test array of a step, survey the values (their range and the start of the
// exact average), a part of the exact average, a warm-up of the scans before
// the first timed one, or one timed scan (for the step's last, with its row);
// each for one search, which a series measuring both does in turn at a step.
enum class Piece { Clock, Fill, Survey, AveragePart, WarmUp, Scan, None };

// The next piece, with the positions its work goes over (for the binary
// search's scans the comparisons it can make at most), and its search.
struct PieceAhead {
    Piece piece = Piece::None;
    SearchCase searchCase = SearchCase::Best;
    std::int64_t positions = 0;
    SearchAlgorithm algorithm = SearchAlgorithm::Linear;
};
