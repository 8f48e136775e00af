#pragma once

#include <cstdint>

#include "search_case.h"

// What a series does next, one piece at a time: measure the clock, fill the
// test array of a step, survey the values (their range and the start of the
// exact average), a part of the exact average, a warm-up of the scans before
// the first timed one, or one timed scan (for the step's last, with its row).
enum class Piece { Clock, Fill, Survey, AveragePart, WarmUp, Scan, None };

// The next piece, with the positions its work goes over.
struct PieceAhead {
    Piece piece = Piece::None;
    SearchCase searchCase = SearchCase::Best;
    std::int64_t positions = 0;
};
