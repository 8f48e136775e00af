#pragma once

#include <cstdint>
#include <optional>

#include "cell_state.h"
#include "step.h"

// The presence search one comparison at a time over positions 0..N-1 of the
// workbench's test array, N being the dimension when the stepper is made. It
// goes forward and back; the steps are read from the array as they are
// taken, so the array must stay as it is while the stepper is used.
class Stepper {
public:
    explicit Stepper(std::int32_t searched);

    std::int32_t Size() const { return size_; }
    std::int32_t Searched() const { return searched_; }
    // The comparisons taken so far.
    std::int32_t Taken() const { return taken_; }
    // Whether the last step answered, JA or NEIN.
    bool Finished() const;
    // Whether the scan ended on a match.
    bool Found() const;
    // The last step taken, none before the first.
    std::optional<Step> Current() const;
    // The line the search stands on: the loop's head before the first step.
    PseudocodeLine Line() const;
    CellState StateOf(std::int32_t position) const;

    // One comparison on; false when the search has answered already.
    bool Forward();
    // One comparison back; false at the start.
    bool Back();
    // Back to the start.
    void Restart() { taken_ = 0; }

private:
    Step StepAt(std::int32_t position) const;

    std::int32_t size_;
    std::int32_t searched_;
    std::int32_t taken_ = 0;
};
