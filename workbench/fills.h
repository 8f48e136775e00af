#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "random_source.h"
#include "test_array.h"
#include "value_listing.h"

// Every fill writes positions 0..N of TestArray, N being the dimension when
// it starts, and lists positions 0..N-1, the positions that the presence
// test examines: each listed value is appended right after it is written.
// An append that throws stops the fill at that position.

namespace fill_detail {

// The generator's state, held in a local for the length of one fill so that
// the fill's stores of 32-bit values need not write it back at every draw.
// It is handed back however the fill ends, a refused line included.
class FillDraws {
public:
    FillDraws() : seed_(RandomSeed) {}
    ~FillDraws() { RandomSeed = seed_; }
    FillDraws(const FillDraws&) = delete;
    FillDraws& operator=(const FillDraws&) = delete;

    std::int32_t Below(std::int32_t k) { return NextBelow(seed_, k); }

private:
    std::uint32_t seed_;
};

// Writes position p and lists it when the presence test can examine it.
template <ValueListing Listing>
inline void Put(Listing& listing, std::int32_t n, std::int32_t p, std::int32_t value) {
    TestArray[p] = value;
    if (p < n) {
        listing.Append(value);
    }
}

// A run from a random start value below N, each later position moving from
// the one before it by a random step of 0..9 in the given direction.
template <ValueListing Listing>
inline void MonotoneFill(Listing& listing, std::int32_t direction) {
    const std::int32_t n = Dimension;
    FillDraws draws;
    Put(listing, n, 0, draws.Below(n));
    for (std::int32_t p = 1; p <= n; ++p) {
        const std::int32_t step = draws.Below(10);
        Put(listing, n, p, TestArray[p - 1] + direction * step);
    }
}

}  // namespace fill_detail

template <ValueListing Listing>
void SameValueFill(Listing& listing, std::int32_t value) {
    const std::int32_t n = Dimension;
    for (std::int32_t p = 0; p <= n; ++p) {
        fill_detail::Put(listing, n, p, value);
    }
}

template <ValueListing Listing>
void ZeroFill(Listing& listing) {
    SameValueFill(listing, 0);
}

template <ValueListing Listing>
void RandomFill(Listing& listing) {
    const std::int32_t n = Dimension;
    fill_detail::FillDraws draws;
    for (std::int32_t p = 0; p <= n; ++p) {
        fill_detail::Put(listing, n, p, draws.Below(2 * n) - n);
    }
}

template <ValueListing Listing>
void AscendingFill(Listing& listing) {
    fill_detail::MonotoneFill(listing, +1);
}

template <ValueListing Listing>
void DescendingFill(Listing& listing) {
    fill_detail::MonotoneFill(listing, -1);
}

// The fills by kind, for those that choose one: a series, the fills' tests.
enum class FillKind { Random, Ascending, Descending, SameValue };

inline constexpr std::array<FillKind, 4> kFillKinds = {FillKind::Random, FillKind::Ascending,
                                                       FillKind::Descending, FillKind::SameValue};

// "Zufallszahlen", "Aufsteigend", "Absteigend", "Gleiche Elemente".
std::string_view FillName(FillKind fill);

// Fills by kind; sameValue is the value of FillKind::SameValue.
template <ValueListing Listing>
void FillOfKind(FillKind kind, Listing& listing, std::int32_t sameValue) {
    switch (kind) {
        case FillKind::Random:
            RandomFill(listing);
            break;
        case FillKind::Ascending:
            AscendingFill(listing);
            break;
        case FillKind::Descending:
            DescendingFill(listing);
            break;
        case FillKind::SameValue:
            SameValueFill(listing, sameValue);
            break;
    }
}
