#pragma once

// The searches in plain C++20 over the workbench's test array: the linear
// and the binary search, each comparison with the range still open, the
// comparison counts, the cases and the numbers they search, the expected
// counts and the exact averages.

#include "binary_exact_average.h"
#include "binary_search.h"
#include "case_numbers.h"
#include "exact_average.h"
#include "expected_counts.h"
#include "linear_search.h"
#include "probe.h"
#include "search_algorithm.h"
#include "search_case.h"
#include "search_trace.h"
#include "value_range.h"
#include "values_in_use.h"
