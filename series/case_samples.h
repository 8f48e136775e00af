#pragma once

#include <cstdint>
#include <vector>

// The readings of one case's repetitions at the current step, kept only until
// the step's row is made and then reused for the next step.
struct CaseSamples {
    std::vector<std::int64_t> comparisons;
    std::vector<std::int64_t> nanoseconds;
};
