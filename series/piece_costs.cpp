#include "piece_costs.h"

#include <algorithm>

std::size_t PieceCosts::Index(const PieceAhead& piece) {
    const std::size_t kind =
        static_cast<std::size_t>(piece.piece) * kAlgorithmCount + AlgorithmIndex(piece.algorithm);
    return kind * kCaseCount + CaseIndex(piece.searchCase);
}

std::chrono::nanoseconds PieceCosts::Expected(const PieceAhead& piece) const {
    const double positions = static_cast<double>(std::max<std::int64_t>(1, piece.positions));
    return std::chrono::nanoseconds(
        static_cast<std::int64_t>(perPosition_[Index(piece)] * positions));
}

void PieceCosts::Learn(const PieceAhead& piece, std::chrono::nanoseconds took) {
    const double positions = static_cast<double>(std::max<std::int64_t>(1, piece.positions));
    perPosition_[Index(piece)] = static_cast<double>(took.count()) / positions;
}
