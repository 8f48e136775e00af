#pragma once

#include <cstdint>

// The three cases of the linear search, as the case buttons pick the
// searched number.
enum class StepCase { Best, Average, Worst };

// A number that none of positions 0..N-1 of the test array holds, N being
// the workbench's dimension.
std::int32_t NumberNotHeld();

// The searched number of a case over positions 0..N-1: the value at position
// 0, the value at a position drawn from the workbench's generator, or a
// number the array does not hold.
std::int32_t NumberForCase(StepCase c);
