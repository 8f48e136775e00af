#include "linear_search.h"

#include <algorithm>

namespace {

Outcome Compare(std::int32_t value, std::int32_t searched) {
    if (value == searched) return Outcome::Equal;
    return value < searched ? Outcome::Smaller : Outcome::Larger;
}

}  // namespace

SearchTrace LinearTrace(std::span<const std::int32_t> values, std::int32_t searched) {
    SearchTrace trace;
    const auto last = static_cast<std::int32_t>(values.size()) - 1;
    for (std::int32_t p = 0; p <= last && !trace.found; ++p) {
        Probe probe;
        probe.before = {p, last};
        probe.position = p;
        probe.value = values[static_cast<std::size_t>(p)];
        probe.outcome = Compare(probe.value, searched);
        trace.found = probe.outcome == Outcome::Equal;
        probe.after = trace.found ? probe.before : Range{p + 1, last};
        trace.probes.push_back(probe);
    }
    return trace;
}

SearchCount LinearCount(std::span<const std::int32_t> values, std::int32_t searched) {
    const auto match = std::find(values.begin(), values.end(), searched);
    if (match == values.end()) return {false, static_cast<std::int32_t>(values.size())};
    return {true, static_cast<std::int32_t>(match - values.begin()) + 1};
}
