#include "presence_test.h"

#include <algorithm>

#include "clock.h"
#include "test_array.h"

namespace {

// The scan itself: positions 0, 1, 2, ... are compared with the searched
// value until the first match or until n positions have been compared, with
// nothing else done per position. The dimension keeps n at 1 or more, so
// position 0 is always compared.
std::int32_t Scan(std::int32_t searched, std::int32_t n, bool& found) {
    const std::int32_t* const first = TestArray.data();
    const std::int32_t* const last = first + n;
    const std::int32_t* const match = std::find(first, last, searched);
    found = match != last;
    return found ? static_cast<std::int32_t>(match - first) + 1 : n;
}

}  // namespace

PresenceResult PresenceTest(std::int32_t SearchedValue) {
    PresenceResult result;
    result.start = ReadTimeOfDay();
    result.ComparisonCount = Scan(SearchedValue, Dimension, result.found);
    result.end = ReadTimeOfDay();
    return result;
}

PresenceResult ScanForPresence(std::int32_t SearchedValue) {
    PresenceResult result;
    result.ComparisonCount = Scan(SearchedValue, Dimension, result.found);
    return result;
}
