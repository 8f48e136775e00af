#pragma once

#include <cstdint>
#include <vector>

// A listing that keeps every value appended to it, in order.
class RecordingListing {
public:
    void Append(std::int32_t value) { values.push_back(value); }

    std::vector<std::int32_t> values;
};
