// Speed of the presence test against std::find over the same values, and of
// each fill against a bare loop that writes the same values without a
// listing. Each pair runs in the same process so that the ratios compare
// like with like.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "fills.h"
#include "presence_test.h"
#include "random_source.h"
#include "test_array.h"

namespace {

constexpr std::uint32_t kSeed = 12'345'678;
constexpr std::int32_t kSameValue = -42;

// A listing that only counts its lines.
class CountingListing {
public:
    void Append(std::int32_t) { ++lines; }

    std::int64_t lines = 0;
};

// Random values lie in -N..N-1, so N itself never occurs: every scan runs
// over all N positions.
void PrepareUnsuccessfulScan(std::int32_t n) {
    Dimension = n;
    RandomSeed = kSeed;
    CountingListing listing;
    RandomFill(listing);
}

void PresenceTestWithoutMatch(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    PrepareUnsuccessfulScan(n);
    std::int32_t searched = n;
    for (auto _ : state) {
        benchmark::DoNotOptimize(searched);
        PresenceResult result = PresenceTest(searched);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void StdFindWithoutMatch(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    PrepareUnsuccessfulScan(n);
    std::int32_t searched = n;
    for (auto _ : state) {
        benchmark::DoNotOptimize(searched);
        auto position = std::find(TestArray.begin(), TestArray.begin() + n, searched);
        benchmark::DoNotOptimize(position);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

enum class Fill { Random, Ascending, Descending, SameValue, Zero };

template <Fill kind>
void RunFill(CountingListing& listing) {
    if constexpr (kind == Fill::Random) {
        RandomFill(listing);
    } else if constexpr (kind == Fill::Ascending) {
        AscendingFill(listing);
    } else if constexpr (kind == Fill::Descending) {
        DescendingFill(listing);
    } else if constexpr (kind == Fill::SameValue) {
        SameValueFill(listing, kSameValue);
    } else {
        ZeroFill(listing);
    }
}

// Writes positions 0..n with the values the fill writes, and lists nothing.
template <Fill kind>
void RunBareLoop(std::int32_t n, std::int32_t value) {
    if constexpr (kind == Fill::Random) {
        for (std::int32_t p = 0; p <= n; ++p) {
            TestArray[p] = RandomBelow(2 * n) - n;
        }
    } else if constexpr (kind == Fill::Ascending || kind == Fill::Descending) {
        constexpr std::int32_t direction = kind == Fill::Ascending ? 1 : -1;
        TestArray[0] = RandomBelow(n);
        for (std::int32_t p = 1; p <= n; ++p) {
            TestArray[p] = TestArray[p - 1] + direction * RandomBelow(10);
        }
    } else {
        for (std::int32_t p = 0; p <= n; ++p) {
            TestArray[p] = value;
        }
    }
}

template <Fill kind>
void FillIntoCountingListing(benchmark::State& state) {
    Dimension = static_cast<std::int32_t>(state.range(0));
    RandomSeed = kSeed;
    for (auto _ : state) {
        CountingListing listing;
        RunFill<kind>(listing);
        benchmark::DoNotOptimize(listing.lines);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}

template <Fill kind>
void BareLoop(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    RandomSeed = kSeed;
    std::int32_t value = kind == Fill::SameValue ? kSameValue : 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        RunBareLoop<kind>(n, value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}

BENCHMARK(PresenceTestWithoutMatch)->Name("PresenceTest")->Arg(kMaxDimension);
BENCHMARK(StdFindWithoutMatch)->Name("StdFind")->Arg(kMaxDimension);

BENCHMARK(FillIntoCountingListing<Fill::Random>)
    ->Name("RandomFill")
    ->Arg(9'999)
    ->Arg(kMaxDimension);
BENCHMARK(BareLoop<Fill::Random>)->Name("BareRandom")->Arg(9'999)->Arg(kMaxDimension);
BENCHMARK(FillIntoCountingListing<Fill::Ascending>)
    ->Name("AscendingFill")
    ->Arg(9'999)
    ->Arg(kMaxDimension);
BENCHMARK(BareLoop<Fill::Ascending>)->Name("BareAscending")->Arg(9'999)->Arg(kMaxDimension);
BENCHMARK(FillIntoCountingListing<Fill::Descending>)
    ->Name("DescendingFill")
    ->Arg(9'999)
    ->Arg(kMaxDimension);
BENCHMARK(BareLoop<Fill::Descending>)->Name("BareDescending")->Arg(9'999)->Arg(kMaxDimension);
BENCHMARK(FillIntoCountingListing<Fill::SameValue>)
    ->Name("SameValueFill")
    ->Arg(9'999)
    ->Arg(kMaxDimension);
BENCHMARK(BareLoop<Fill::SameValue>)->Name("BareSameValue")->Arg(9'999)->Arg(kMaxDimension);
BENCHMARK(FillIntoCountingListing<Fill::Zero>)->Name("ZeroFill")->Arg(9'999)->Arg(kMaxDimension);
BENCHMARK(BareLoop<Fill::Zero>)->Name("BareZero")->Arg(9'999)->Arg(kMaxDimension);

}  // namespace
