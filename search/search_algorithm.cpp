#include "search_algorithm.h"

namespace {

constexpr std::array<std::string_view, kAlgorithmCount> kNames = {"Lineare Suche", "Binäre Suche"};

}  // namespace

std::string_view AlgorithmName(SearchAlgorithm a) { return kNames[AlgorithmIndex(a)]; }

std::string_view AscendingNeed() {
    return "Die binäre Suche braucht ein aufsteigend sortiertes Feld: nur dann liegen alle "
           "kleineren Werte links der Mitte und alle größeren rechts.";
}
