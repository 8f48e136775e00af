#include "searched_number.h"

#include <algorithm>
#include <limits>

#include "workbench.h"

std::int32_t NumberNotHeld() {
    const auto first = TestArray.begin();
    const auto last = first + Dimension;
    // Past the largest value, unless that is the largest integer; then below
    // the smallest. No fill writes both ends of the integer range.
    const std::int32_t largest = *std::max_element(first, last);
    if (largest < std::numeric_limits<std::int32_t>::max()) return largest + 1;
    return *std::min_element(first, last) - 1;
}

std::int32_t NumberForCase(StepCase c) {
    switch (c) {
        case StepCase::Best:
            return TestArray[0];
        case StepCase::Average:
            return TestArray[static_cast<std::size_t>(RandomBelow(Dimension))];
        case StepCase::Worst:
            break;
    }
    return NumberNotHeld();
}
