#include "array_setup.h"

#include <algorithm>

#include "values_in_use.h"

void FillForSteps(const ArraySetup& setup) {
    Dimension = setup.dimension;
    if (setup.seed) {
        RandomSeed = *setup.seed;
    } else {
        SeedFromClock();
    }
    SilentListing listing;
    FillOfKind(setup.fill, listing, setup.sameValue);
}

bool ArrayAscends() {
    const std::span<const std::int32_t> values = ValuesInUse();
    return std::is_sorted(values.begin(), values.end());
}

void SortArray() { std::sort(TestArray.begin(), TestArray.begin() + Dimension); }

void HoldValues(std::span<const std::int32_t> values) {
    Dimension = static_cast<std::int32_t>(values.size());
    std::copy(values.begin(), values.end(), TestArray.begin());
}
