#pragma once

#include <cstdint>
#include <vector>

#include "search_algorithm.h"
#include "stepper.h"

// The searches chosen, for the same number over the same array, stepping
// together: each goes to the same step, and one with fewer steps stays at
// its answer while the other goes on.
class SearchesTogether {
public:
    SearchesTogether() = default;
    SearchesTogether(std::int32_t searched, const std::vector<SearchAlgorithm>& algorithms);

    const std::vector<Stepper>& All() const { return steppers_; }
    bool Empty() const { return steppers_.empty(); }
    // The steps taken together so far.
    std::int32_t StepsTaken() const { return taken_; }
    // Whether every search has answered.
    bool Finished() const;
    // Whether a search that needs an ascending array is chosen and the test
    // array does not ascend.
    bool Blocked() const;
    // To the given step, each search to its last one where it has fewer.
    void GoTo(std::int32_t steps);
    // To the step where the search with the most steps answers.
    void ToTheEnd();

private:
    std::vector<Stepper> steppers_;
    std::int32_t taken_ = 0;
};
