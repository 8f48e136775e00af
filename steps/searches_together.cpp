#include "searches_together.h"

#include <algorithm>

#include "array_setup.h"

SearchesTogether::SearchesTogether(std::int32_t searched,
                                   const std::vector<SearchAlgorithm>& algorithms) {
    for (const SearchAlgorithm a : algorithms) steppers_.emplace_back(searched, a);
}

bool SearchesTogether::Finished() const {
    return std::all_of(steppers_.begin(), steppers_.end(),
                       [](const Stepper& s) { return s.StepsTaken() == s.StepCount(); });
}

bool SearchesTogether::Blocked() const {
    return std::any_of(steppers_.begin(), steppers_.end(),
                       [](const Stepper& s) { return NeedsAscendingArray(s.Algorithm()); }) &&
           !ArrayAscends();
}

void SearchesTogether::GoTo(std::int32_t steps) {
    taken_ = steps;
    for (Stepper& stepper : steppers_) stepper.GoTo(steps);
}

void SearchesTogether::ToTheEnd() {
    std::int32_t most = 0;
    for (const Stepper& stepper : steppers_) most = std::max(most, stepper.StepCount());
    GoTo(most);
}
