#pragma once

#include <cstdint>
#include <span>

// Figures over the samples of one case at one step. Each takes at least one
// sample.
std::int64_t Minimum(std::span<const std::int64_t> samples);
std::int64_t Maximum(std::span<const std::int64_t> samples);
double Mean(std::span<const std::int64_t> samples);

// The middle sample, or the mean of the two middle ones for an even count.
// Reorders the samples.
double Median(std::span<std::int64_t> samples);
