#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "series_settings.h"

// The dimensions of a series' steps in increasing order: `steps` dimensions
// from smallest to largest, both ends included, spaced evenly or by a constant
// factor, each rounded to the nearest integer. Where rounding makes two steps
// equal, as it does when the range is narrower than the number of steps,
// the dimension is measured once. A single step is the largest dimension.
std::vector<std::int32_t> StepDimensions(std::int32_t smallest, std::int32_t largest,
                                         std::int32_t steps, Spacing spacing);

// Why a series can have fewer steps than asked for, as the window and the
// command line say it.
inline constexpr std::string_view kMergedStepsNote =
    "Schritte, die gerundet dieselbe Dimension haben, werden nur einmal gemessen.";

// "2 Schritte statt 200 gemessen; Schritte, die gerundet …" for a series of
// `measured` steps where `asked` were asked for.
std::string FewerStepsNote(std::int32_t measured, std::int32_t asked);
