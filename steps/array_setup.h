#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "workbench.h"

inline constexpr std::int32_t kSmallestStepDimension = 10;
inline constexpr std::int32_t kLargestStepDimension = 1000;

// The array that a scan runs over: its dimension, its fill, the value of
// "Gleiche Elemente", and the start value of the random draws; without one
// the draws start from the clock.
struct ArraySetup {
    std::int32_t dimension = 20;
    FillKind fill = FillKind::Random;
    std::int32_t sameValue = 0;
    std::optional<std::uint32_t> seed;

    friend bool operator==(const ArraySetup&, const ArraySetup&) = default;
};

// Sets the workbench's dimension and seeds its generator as the set-up says,
// then fills the test array with the workbench's own fill.
void FillForSteps(const ArraySetup& setup);

// Makes the values, 1 to 1000 of the teacher's own, positions 0..N-1 of the
// test array, their count the dimension.
void HoldValues(std::span<const std::int32_t> values);

// Whether positions 0..N-1 of the test array ascend (equal neighbours
// allowed), as the binary search needs them.
bool ArrayAscends();

// Sorts positions 0..N-1 of the test array in ascending order.
void SortArray();
