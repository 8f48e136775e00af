#include "binary_search.h"

namespace {

// The array's dimension is at most a million, so Links + Rechts stays far
// inside the integers.
std::int32_t Middle(const Range& open) { return (open.left + open.right) / 2; }

Probe ProbeAt(std::span<const std::int32_t> values, const Range& open, std::int32_t searched) {
    Probe probe;
    probe.before = open;
    probe.position = Middle(open);
    probe.value = values[static_cast<std::size_t>(probe.position)];
    probe.after = open;
    if (probe.value == searched) {
        probe.outcome = Outcome::Equal;
    } else if (probe.value < searched) {
        probe.outcome = Outcome::Smaller;
        probe.after.left = probe.position + 1;
    } else {
        probe.outcome = Outcome::Larger;
        probe.after.right = probe.position - 1;
    }
    return probe;
}

Range Whole(std::span<const std::int32_t> values) {
    return {0, static_cast<std::int32_t>(values.size()) - 1};
}

}  // namespace

SearchTrace BinaryTrace(std::span<const std::int32_t> values, std::int32_t searched) {
    SearchTrace trace;
    for (Range open = Whole(values); !open.Empty() && !trace.found;) {
        const Probe probe = ProbeAt(values, open, searched);
        trace.found = probe.outcome == Outcome::Equal;
        open = probe.after;
        trace.probes.push_back(probe);
    }
    return trace;
}

SearchCount BinaryCount(std::span<const std::int32_t> values, std::int32_t searched) {
    SearchCount count;
    for (Range open = Whole(values); !open.Empty() && !count.found;) {
        const Probe probe = ProbeAt(values, open, searched);
        ++count.comparisons;
        count.found = probe.outcome == Outcome::Equal;
        open = probe.after;
    }
    return count;
}
