#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "clock.h"
#include "random_source.h"
#include "test_array.h"

// Keeps the module state that a test changes (the store, the dimension, the
// random seed and the installed clock) and puts it back afterwards, so that
// tests do not depend on one another's order.
class WorkbenchFixture : public testing::Test {
public:
    // A value that no fill at a small dimension writes, so that a position
    // left untouched can be told from a written one.
    static std::int32_t Mark(std::int32_t p) { return 1'000'000'000 + p; }

    static void MarkPositions(std::int32_t first, std::int32_t last) {
        for (std::int32_t p = first; p <= last; ++p) {
            TestArray[p] = Mark(p);
        }
    }

protected:
    WorkbenchFixture()
        : savedStore_(TestArray.begin(), TestArray.end()),
          savedDimension_(Dimension),
          savedSeed_(RandomSeed),
          savedClock_(&CurrentClock()) {}

    ~WorkbenchFixture() override {
        std::copy(savedStore_.begin(), savedStore_.end(), TestArray.begin());
        Dimension = savedDimension_;
        RandomSeed = savedSeed_;
        UseClock(*savedClock_);
    }

private:
    std::vector<std::int32_t> savedStore_;
    std::int32_t savedDimension_;
    std::uint32_t savedSeed_;
    const Clock* savedClock_;
};
