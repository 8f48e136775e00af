#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "algorithm_choice.h"
#include "search_case.h"
#include "series_table.h"
#include "workbench.h"

// How the workbench fills the test array at each step: the workbench's
// FillKind.

// How the dimensions of the steps lie between the smallest and the largest.
enum class Spacing { Even, Logarithmic };

// The smallest dimension a series measures, the lower end of the dimensions
// the workbench is used with; the largest is the workbench's kMaxDimension.
inline constexpr std::int32_t kSmallestDimension = 10;
inline constexpr std::int32_t kMinSteps = 1;
inline constexpr std::int32_t kMaxSteps = 200;
inline constexpr std::int32_t kMinRepetitions = 1;
inline constexpr std::int32_t kMaxRepetitions = 1000;

// What one series measures. The defaults are the series a class starts with:
// the linear search on random numbers over the whole range of dimensions, 25
// logarithmic steps, 20 repetitions, all three cases.
struct SeriesSettings {
    AlgorithmChoice algorithms = AlgorithmChoice::Linear;
    FillKind fill = FillKind::Random;
    std::int32_t sameValue = 0;
    std::int32_t smallest = kSmallestDimension;
    std::int32_t largest = kMaxDimension;
    std::int32_t steps = 25;
    Spacing spacing = Spacing::Logarithmic;
    std::int32_t repetitions = 20;
    std::array<bool, kCaseCount> cases = {true, true, true};
    // The start of the random draws; taken from the clock when there is none.
    std::optional<std::uint32_t> seed;

    friend bool operator==(const SeriesSettings&, const SeriesSettings&) = default;
};

// "gleichmäßig", "logarithmisch".
std::string_view SpacingName(Spacing spacing);

// What keeps the settings from making a series, as one German sentence, or
// nothing when they make one.
std::optional<std::string> SettingsProblem(const SeriesSettings& settings);

// A table without rows for what the settings measure: their searches and
// their cases.
SeriesTable MeasuredBy(const SeriesSettings& settings);
