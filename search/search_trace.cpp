#include "search_trace.h"

#include "binary_search.h"
#include "linear_search.h"

SearchTrace TraceSearch(SearchAlgorithm a, std::span<const std::int32_t> values,
                        std::int32_t searched) {
    return a == SearchAlgorithm::Binary ? BinaryTrace(values, searched)
                                        : LinearTrace(values, searched);
}

SearchCount CountComparisons(SearchAlgorithm a, std::span<const std::int32_t> values,
                             std::int32_t searched) {
    return a == SearchAlgorithm::Binary ? BinaryCount(values, searched)
                                        : LinearCount(values, searched);
}
