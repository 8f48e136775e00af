// The presence test at the largest dimension, 999,999, without a match, timed
// alike in the native build and in the browser (scripts/web-benchmarks.sh
// runs both and gives their ratio): one line "presence_scan_ns MEDIAN MIN
// COMPARISONS" for repeated scans over the same random fill. Each timing
// covers kScansTimed scans, since a browser's clock has a grain of up to a
// tenth of a millisecond.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fills.h"
#include "presence_test.h"
#include "random_source.h"
#include "silent_listing.h"
#include "test_array.h"

namespace {

constexpr std::int32_t kDimension = 999'999;
constexpr int kTimings = 31;
constexpr int kScansTimed = 20;

}  // namespace

int main() {
    Dimension = kDimension;
    RandomSeed = 12'345'678;
    SilentListing listing;
    RandomFill(listing);
    // Random values lie in -N..N-1: N never occurs, every scan runs over all N.
    std::vector<double> nanoseconds;
    std::int32_t comparisons = 0;
    for (int timing = 0; timing < kTimings; ++timing) {
        const auto start = std::chrono::steady_clock::now();
        for (int scan = 0; scan < kScansTimed; ++scan) {
            comparisons = PresenceTest(kDimension).ComparisonCount;
        }
        const auto end = std::chrono::steady_clock::now();
        nanoseconds.push_back(std::chrono::duration<double, std::nano>(end - start).count() /
                              kScansTimed);
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    std::printf("presence_scan_ns %.0f %.0f %d\n", nanoseconds[kTimings / 2], nanoseconds.front(),
                static_cast<int>(comparisons));
    return 0;
}
