#pragma once

#include <array>
#include <cstdint>

// The store that every fill writes and the presence test reads. It has its
// full size for the whole run; the dimension selects how much of it is used.
inline constexpr std::int32_t kTestArraySize = 1'000'000;
inline constexpr std::int32_t kMaxDimension = 999'999;

extern std::array<std::int32_t, kTestArraySize> TestArray;

// The current dimension N, within 10..kMaxDimension once the program has
// started. Fills write positions 0..N, the test reads 0..N-1.
extern std::int32_t Dimension;
