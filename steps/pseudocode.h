#pragma once

#include <span>
#include <string_view>

#include "search_algorithm.h"
#include "step.h"

// A search's pseudocode as the program shows it, line by line in order. The
// binary search says that its comparison is one with three outcomes.
std::span<const PseudocodeLine> PseudocodeOf(SearchAlgorithm a);

// The line where a search stands before its first step.
PseudocodeLine StartLine(SearchAlgorithm a);

// The line, without indentation.
std::string_view PseudocodeText(PseudocodeLine line);
// The line in words for a screen reader's voice: no symbols, brackets or
// colons, which a German voice reads out as words.
std::string_view PseudocodeSpoken(PseudocodeLine line);
// How far the line is indented, in levels.
int PseudocodeDepth(PseudocodeLine line);
