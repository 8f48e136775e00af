#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "search_algorithm.h"
#include "search_case.h"
#include "spoken_step.h"

class SearchesTogether;

// What the window says of the searches chosen, one or both side by side, in
// UTF-8.

// The status line: the search's sentence (StatusSentence), both searches'
// (BothStatus), or, while they are blocked, why (UnsortedExplanation).
std::string StatusOf(const SearchesTogether& searches);

// What a screen reader is told of the step shown at the pace, the searches
// playing at perSecond comparisons a second: the sentence for the telling
// (ToldSentence, ToldSentenceOfBoth), empty when nothing is told; while the
// searches are blocked, why.
std::string ToldOf(const SearchesTogether& searches, StepPace pace, int perSecond);

// What the chosen searches do over n values, and what the case chosen last
// takes, or a number not held where that was chosen last; a paragraph each.
std::string ChosenExplanation(const std::vector<SearchAlgorithm>& algorithms,
                              std::optional<SearchCase> chosenCase, bool notHeldChosen,
                              std::int32_t n);
