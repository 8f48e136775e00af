#pragma once

#include <cstdint>

#include "test_array.h"

// What a presence test over positions 0..n-1 of the test array has to answer,
// found by the plainest loop: whether the value occurs, and how many positions
// a scan compares until its first match (all n without one).
struct ExpectedPresence {
    bool found;
    std::int32_t count;
};

inline ExpectedPresence ReferenceScan(std::int32_t searched, std::int32_t n) {
    for (std::int32_t p = 0; p < n; ++p) {
        if (TestArray[p] == searched) {
            return {true, p + 1};
        }
    }
    return {false, n};
}
