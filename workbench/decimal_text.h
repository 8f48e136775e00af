#pragma once

#include <cstdint>
#include <string>

// Plain decimal text of a value: no leading zeros, "-" for negatives, never
// "+", no grouping, independent of the locale.
std::string DecimalText(std::int32_t value);
