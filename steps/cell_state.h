#pragma once

// How a position of the array stands in the scan: not reached yet, being
// compared, compared without a match, or the match that ends the scan.
enum class CellState { Plain, Compared, Done, Found };
