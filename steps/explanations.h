#pragma once

#include <cstdint>
#include <string>

#include "search_algorithm.h"
#include "search_case.h"

// The short German explanations beside the window's controls, in UTF-8.

// How the search works, and what it needs of the array.
std::string AlgorithmExplanation(SearchAlgorithm a);

// What the case searches and how many comparisons it takes over n distinct
// values, with the figures for n.
std::string CaseExplanation(SearchAlgorithm a, SearchCase c, std::int32_t n);

// What a number the array does not hold takes, with the figures for n.
std::string NotHeldExplanation(SearchAlgorithm a, std::int32_t n);

// Why the binary search does not run on the array as it is.
std::string UnsortedExplanation();
