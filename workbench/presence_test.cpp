#include "presence_test.h"

#include "clock.h"
#include "test_array.h"

namespace {

// The scan itself: one comparison and the two stop tests per position.
// Position 0 is always compared, so n must be at least 1.
std::int32_t Scan(std::int32_t searched, std::int32_t n, bool& found) {
    const std::int32_t* const first = TestArray.data();
    const std::int32_t* const last = first + n;
    const std::int32_t* position = first;
    while (*position != searched) {
        if (++position == last) {
            found = false;
            return n;
        }
    }
    found = true;
    return static_cast<std::int32_t>(position - first) + 1;
}

}  // namespace

PresenceResult PresenceTest(std::int32_t SearchedValue) {
    PresenceResult result;
    result.start = ReadTimeOfDay();
    result.ComparisonCount = Scan(SearchedValue, Dimension, result.found);
    result.end = ReadTimeOfDay();
    return result;
}
