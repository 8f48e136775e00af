#include "array_setup.h"

namespace {

// The scan reads the array itself, so the fills' listing keeps nothing.
struct UnlistedValues {
    void Append(std::int32_t) {}
};

}  // namespace

void FillForSteps(const ArraySetup& setup) {
    Dimension = setup.dimension;
    if (setup.seed) {
        RandomSeed = *setup.seed;
    } else {
        SeedFromClock();
    }
    UnlistedValues listing;
    FillOfKind(setup.fill, listing, setup.sameValue);
}
