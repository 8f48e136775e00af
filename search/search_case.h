#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The three cases of a search: the fewest comparisons, the mean over every
// position of the array, and the most. Which number each case searches is
// the algorithm's (CaseNumber).
enum class SearchCase { Best, Average, Worst };

inline constexpr std::size_t kCaseCount = 3;
inline constexpr std::array<SearchCase, kCaseCount> kAllCases = {
    SearchCase::Best, SearchCase::Average, SearchCase::Worst};

inline constexpr std::size_t CaseIndex(SearchCase c) { return static_cast<std::size_t>(c); }

// "bester Fall", "mittlerer Fall", "schlechtester Fall".
std::string_view CaseName(SearchCase c);
