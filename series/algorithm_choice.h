#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "search_algorithm.h"
#include "workbench.h"

// Which searches a series measures: the linear search, the binary search or
// both, step by step over the same dimensions.
enum class AlgorithmChoice { Linear, Binary, Both };

inline constexpr std::array<AlgorithmChoice, 3> kAlgorithmChoices = {
    AlgorithmChoice::Linear, AlgorithmChoice::Binary, AlgorithmChoice::Both};

// "Lineare Suche", "Binäre Suche", "Beide".
std::string_view AlgorithmChoiceName(AlgorithmChoice choice);

// The searches the choice measures, by AlgorithmIndex.
std::array<bool, kAlgorithmCount> ChosenAlgorithms(AlgorithmChoice choice);

// The fill a search is measured on: the chosen fill for the linear search;
// for the binary search, which needs an ascending array, the ascending fill
// whatever was chosen.
FillKind FillFor(SearchAlgorithm a, FillKind chosen);

// Why the binary search is measured on another fill than the chosen one, as
// the window and the command line say it; or nothing when no fill of the
// choice conflicts with it.
std::optional<std::string> FillNote(AlgorithmChoice choice, FillKind chosen);
