#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The three cases of the linear search that a series measures: the value at
// position 0, the value at a position drawn uniformly from 0..N-1, and a value
// that the array does not hold.
enum class SearchCase { Best, Average, Worst };

inline constexpr std::size_t kCaseCount = 3;
inline constexpr std::array<SearchCase, kCaseCount> kAllCases = {
    SearchCase::Best, SearchCase::Average, SearchCase::Worst};

inline constexpr std::size_t CaseIndex(SearchCase c) { return static_cast<std::size_t>(c); }

// "bester Fall", "mittlerer Fall", "schlechtester Fall".
std::string_view CaseName(SearchCase c);
