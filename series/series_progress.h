#pragma once

#include <cstdint>

// How far a series has come: complete steps, and the share of its work done,
// the work of a step being its fill and its scans, each in proportion to the
// step's dimension.
struct SeriesProgress {
    std::int32_t stepsDone = 0;
    std::int32_t stepCount = 0;
    double fractionDone = 0;
};
