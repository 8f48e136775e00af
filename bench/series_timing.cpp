// The series a class starts with (SeriesSettings' defaults, with a fixed
// seed), run to its end without a window, timed alike in the native build and
// in the browser (scripts/web-benchmarks.sh runs both and gives their ratio):
// one line "default_series_ms MEDIAN MIN COMPARISONS RESOLUTION_NS" over kRuns
// runs, where COMPARISONS adds up the fewest and the most comparisons of each
// search and case at every step, the same in both builds when both measured the same
// series, and RESOLUTION_NS is the clock's resolution the series found: a
// browser's coarse clock makes each timed section last longer.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "quiet_observer.h"
#include "series_run.h"
#include "series_settings.h"
#include "series_table.h"

namespace {

constexpr int kRuns = 5;

std::int64_t ComparisonSum(const SeriesTable& table) {
    std::int64_t sum = 0;
    for (const SeriesRow& row : table.rows) {
        for (const auto& search : row.figures) {
            for (const CaseFigures& figures : search) {
                sum += figures.fewestComparisons + figures.mostComparisons;
            }
        }
    }
    return sum;
}

}  // namespace

int main() {
    SeriesSettings settings;
    settings.seed = 12'345'678;
    QuietObserver quiet;
    std::vector<double> milliseconds;
    std::int64_t comparisons = 0;
    std::int64_t resolution = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const SeriesTable table = RunSeries(settings, quiet);
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        comparisons = ComparisonSum(table);
        resolution = table.clockResolutionNanoseconds;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("default_series_ms %.1f %.1f %lld %lld\n", milliseconds[kRuns / 2],
                milliseconds.front(), static_cast<long long>(comparisons),
                static_cast<long long>(resolution));
    return 0;
}
