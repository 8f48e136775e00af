#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The searches the programs show and measure: the linear search, which
// compares position after position from 0 on, and the binary search on an
// ascending array, which compares the middle of the range still open and
// halves it.
enum class SearchAlgorithm { Linear, Binary };

inline constexpr std::size_t kAlgorithmCount = 2;
inline constexpr std::array<SearchAlgorithm, kAlgorithmCount> kAllAlgorithms = {
    SearchAlgorithm::Linear, SearchAlgorithm::Binary};

inline constexpr std::size_t AlgorithmIndex(SearchAlgorithm a) {
    return static_cast<std::size_t>(a);
}

// "Lineare Suche", "Binäre Suche".
std::string_view AlgorithmName(SearchAlgorithm a);

// Whether the search needs its array in ascending order.
inline constexpr bool NeedsAscendingArray(SearchAlgorithm a) {
    return a == SearchAlgorithm::Binary;
}

// Why the binary search needs its array ascending, as every window says it:
// "Die binäre Suche braucht ein aufsteigend sortiertes Feld: …".
std::string_view AscendingNeed();
