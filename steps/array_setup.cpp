#include "array_setup.h"

#include <array>

#include "workbench.h"

namespace {

constexpr std::array<std::string_view, 4> kFillNames = {"Zufallszahlen", "Aufsteigend",
                                                        "Absteigend", "Gleiche Elemente"};

// The scan reads the array itself, so the fills' listing keeps nothing.
struct UnlistedValues {
    void Append(std::int32_t) {}
};

}  // namespace

std::string_view StepFillName(StepFill fill) { return kFillNames[static_cast<std::size_t>(fill)]; }

void FillForSteps(const ArraySetup& setup) {
    Dimension = setup.dimension;
    if (setup.seed) {
        RandomSeed = *setup.seed;
    } else {
        SeedFromClock();
    }
    UnlistedValues listing;
    switch (setup.fill) {
        case StepFill::Random:
            RandomFill(listing);
            break;
        case StepFill::Ascending:
            AscendingFill(listing);
            break;
        case StepFill::Descending:
            DescendingFill(listing);
            break;
        case StepFill::SameValue:
            SameValueFill(listing, setup.sameValue);
            break;
    }
}
