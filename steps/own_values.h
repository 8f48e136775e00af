#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMostOwnValues = 1000;

// The values a teacher types for the array, or, for a bad entry, one German
// sentence (UTF-8) that names the first bad item and its place.
struct OwnValues {
    std::vector<std::int32_t> values;
    std::string refusal;
};

// Reads whole numbers separated by commas, semicolons or spaces ("3, 8, 3,
// 9"), each in the 32-bit range, with "-" or "−" for a minus; 1 to 1000 of
// them.
OwnValues ReadOwnValues(std::string_view text);
