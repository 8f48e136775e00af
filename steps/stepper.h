#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cell_state.h"
#include "search_algorithm.h"
#include "step.h"

// A search one step at a time over positions 0..N-1 of the workbench's test
// array, N being the dimension when the stepper is made: each comparison a
// step, and the answer NEIN a step of its own after the last comparison.
// It goes forward and back. The binary search needs the array ascending.
// The steps are worked out when the stepper is made, so a copy is cheap and
// the array may change afterwards without changing them.
class Stepper {
public:
    explicit Stepper(std::int32_t searched, SearchAlgorithm a = SearchAlgorithm::Linear);

    SearchAlgorithm Algorithm() const { return algorithm_; }
    std::int32_t Size() const { return size_; }
    std::int32_t Searched() const { return searched_; }
    // The comparisons taken so far.
    std::int32_t Taken() const;
    // The steps taken so far, and the steps in all.
    std::int32_t StepsTaken() const { return taken_; }
    std::int32_t StepCount() const { return static_cast<std::int32_t>(trace_->steps.size()); }
    // Whether the last step answered, JA or NEIN.
    bool Finished() const;
    // Whether the search ended on a match.
    bool Found() const;
    // The last step taken, none before the first.
    std::optional<Step> Current() const;
    // The line the search stands on, the start line before the first step;
    // and the line it goes on with, where the step marks one.
    PseudocodeLine Line() const;
    std::optional<PseudocodeLine> Next() const;
    // The range the search looks in: that of the comparison shown, all
    // positions before the first, none once it answered NEIN.
    Range Open() const;
    CellState StateOf(std::int32_t position) const;

    // One step on; false when the search has answered already.
    bool Forward();
    // One step back; false at the start.
    bool Back();
    // Back to the start.
    void Restart() { taken_ = 0; }
    // To the given step, or the last one where the search has fewer.
    void GoTo(std::int32_t steps);

private:
    struct Trace {
        std::vector<Step> steps;
        // For each position the step that compared it, -1 for none.
        std::vector<std::int32_t> comparedAt;
    };

    SearchAlgorithm algorithm_;
    std::int32_t size_;
    std::int32_t searched_;
    std::shared_ptr<const Trace> trace_;
    std::int32_t taken_ = 0;
};
