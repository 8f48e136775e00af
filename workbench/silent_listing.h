#pragma once

#include <cstdint>

// The listing of a fill for those that read the filled test array itself
// (the series, the stepping, the benchmarks, the fuzzer): it keeps none of
// the values.
struct SilentListing {
    void Append(std::int32_t) {}
};
