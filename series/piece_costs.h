#pragma once

#include <array>
#include <chrono>
#include <cstddef>

#include "series_piece.h"

// What the pieces of a series are expected to take, from the time the last
// piece of the same kind (and search and case) took for each of its positions: a slice
// of the series ends before a piece that would run past its end.
class PieceCosts {
public:
    std::chrono::nanoseconds Expected(const PieceAhead& piece) const;
    void Learn(const PieceAhead& piece, std::chrono::nanoseconds took);

private:
    static std::size_t Index(const PieceAhead& piece);

    // Nanoseconds per position; 0 while nothing is known.
    std::array<double, static_cast<std::size_t>(Piece::None) * kAlgorithmCount * kCaseCount>
        perPosition_{};
};
