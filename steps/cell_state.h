#pragma once

// How a position of the array stands in the search: not reached yet (within
// the range still open), being compared, compared before without a match,
// the match that ends the search, or left out of the range still open by the
// binary search without being compared.
enum class CellState { Plain, Compared, Done, Found, Excluded };
