#pragma once

#include <cstdint>
#include <span>

#include "search_trace.h"

// The linear search: positions 0, 1, 2, ... compared with the searched
// number until the first that holds it, or all of them. It makes exactly the
// comparisons of the workbench's presence test.
SearchTrace LinearTrace(std::span<const std::int32_t> values, std::int32_t searched);
SearchCount LinearCount(std::span<const std::int32_t> values, std::int32_t searched);
