#pragma once

#include <concepts>
#include <cstdint>

// Where a fill lists the values it writes, one line per listed position, in
// increasing position order. The listing decides how it keeps its lines;
// each line must read as the DecimalText of the value appended for it.
// Append may refuse a line by throwing; the fill then stops at that line.
template <class Listing>
concept ValueListing = requires(Listing& listing, std::int32_t value) {
    { listing.Append(value) } -> std::same_as<void>;
};
