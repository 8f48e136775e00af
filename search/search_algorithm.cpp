#include "search_algorithm.h"

namespace {

constexpr std::array<std::string_view, kAlgorithmCount> kNames = {"Lineare Suche", "Binäre Suche"};

}  // namespace

std::string_view AlgorithmName(SearchAlgorithm a) { return kNames[AlgorithmIndex(a)]; }
