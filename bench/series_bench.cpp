// The default measurement series (10..999,999 in 25 logarithmic steps, 20
// repetitions, all three cases) against the bare fills and scans it is made
// of, measured in the same run: the ratio shows what the series' bookkeeping,
// exact averages, statistics, timing and progress reports cost. The series
// also reports the heap it holds at its peak beside the size of its table.
// The same series in slices of 6 ms, as the window runs it, reports its
// longest slice. The same series of both searches, the binary one on its
// ascending fill, reports its ratio to the linear search's alone, and in
// slices its longest slice.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "iteration_clock.h"
#include "quiet_observer.h"
#include "series.h"
#include "silent_listing.h"
#include "workbench.h"

namespace {

std::atomic<std::int64_t> heapBytes{0};
std::atomic<std::int64_t> heapPeak{0};

void* Allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    const std::int64_t now = heapBytes += static_cast<std::int64_t>(malloc_usable_size(block));
    std::int64_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Release(void* block) {
    if (!block) return;
    heapBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}

constexpr std::uint32_t kSeed = 20'261'222;

SeriesSettings DefaultSeries() {
    SeriesSettings settings;
    settings.seed = kSeed;
    return settings;
}

double bareSeconds = 0;
double linearSeconds = 0;

// The work of the default series and nothing else: at each of its steps the
// random fill, then per repetition a scan for the value at position 0, one at
// a drawn position and N, which a random fill never writes.
void BareFillsAndScans(benchmark::State& state) {
    const SeriesSettings settings = DefaultSeries();
    const std::vector<std::int32_t> steps =
        StepDimensions(settings.smallest, settings.largest, settings.steps, settings.spacing);
    const IterationClock clock;
    for (auto _ : state) {
        RandomSeed = kSeed;
        std::uint32_t positions = kSeed;
        std::int64_t comparisons = 0;
        for (const std::int32_t n : steps) {
            Dimension = n;
            SilentListing listing;
            RandomFill(listing);
            for (std::int32_t r = 0; r < settings.repetitions; ++r) {
                comparisons += ScanForPresence(TestArray[0]).ComparisonCount;
                comparisons +=
                    ScanForPresence(TestArray[static_cast<std::size_t>(NextBelow(positions, n))])
                        .ComparisonCount;
                comparisons += ScanForPresence(n).ComparisonCount;
            }
        }
        benchmark::DoNotOptimize(comparisons);
    }
    bareSeconds = clock.SecondsPerIteration(state);
}

void DefaultSeriesRun(benchmark::State& state) {
    const SeriesSettings settings = DefaultSeries();
    QuietObserver observer;
    std::int64_t peakAbove = 0;
    std::size_t tableBytes = 0;
    const IterationClock clock;
    for (auto _ : state) {
        const std::int64_t before = heapBytes.load();
        heapPeak = before;
        const SeriesTable table = RunSeries(settings, observer);
        peakAbove = std::max(peakAbove, heapPeak.load() - before);
        tableBytes = table.rows.capacity() * sizeof(SeriesRow);
        benchmark::DoNotOptimize(table.rows.data());
    }
    const double seconds = clock.SecondsPerIteration(state);
    linearSeconds = seconds;
    if (bareSeconds > 0) state.counters["ratio_to_bare"] = seconds / bareSeconds;
    state.counters["heap_peak_bytes"] = static_cast<double>(peakAbove);
    state.counters["table_bytes"] = static_cast<double>(tableBytes);
    state.counters["test_array_bytes"] = static_cast<double>(sizeof(TestArray));
}

// The default series of both searches: beside the linear search's work, an
// ascending fill, the binary search's exact average and its scans at each step.
void BothSearchesSeries(benchmark::State& state) {
    SeriesSettings settings = DefaultSeries();
    settings.algorithms = AlgorithmChoice::Both;
    QuietObserver observer;
    const IterationClock clock;
    for (auto _ : state) {
        const SeriesTable table = RunSeries(settings, observer);
        benchmark::DoNotOptimize(table.rows.data());
    }
    const double seconds = clock.SecondsPerIteration(state);
    if (linearSeconds > 0) state.counters["ratio_to_linear"] = seconds / linearSeconds;
}

// The default series in slices of 6 ms, of the linear search or (with the
// argument 1) of both: the longest slice, and how many.
void DefaultSeriesInSlices(benchmark::State& state) {
    SeriesSettings settings = DefaultSeries();
    if (state.range(0) == 1) settings.algorithms = AlgorithmChoice::Both;
    QuietObserver observer;
    double longest = 0;
    std::int64_t slices = 0;
    for (auto _ : state) {
        SeriesRun run(settings, observer);
        slices = 0;
        for (bool more = true; more; ++slices) {
            const auto start = std::chrono::steady_clock::now();
            more = run.Continue(std::chrono::milliseconds(6));
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        }
    }
    state.counters["longest_slice_ms"] = longest;
    state.counters["slices"] = static_cast<double>(slices);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

// The baseline runs first, so that the series can give its ratio.
BENCHMARK(BareFillsAndScans)->Unit(benchmark::kMillisecond);
BENCHMARK(DefaultSeriesRun)->Name("DefaultSeries")->Unit(benchmark::kMillisecond);
BENCHMARK(BothSearchesSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(DefaultSeriesInSlices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
