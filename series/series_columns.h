#pragma once

#include <array>
#include <string>
#include <vector>

#include "search_case.h"
#include "series_table.h"

// The columns of a series' table, as the window shows them and the CSV file
// holds them: the dimension; the fewest, mean and most comparisons of each
// measured case; the median time of each measured case in microseconds; the
// nanoseconds per comparison of the step.
std::vector<std::string> ColumnHeaders(const std::array<bool, kCaseCount>& cases);

// The cells of one row under those headers, numbers in German form.
std::vector<std::string> RowCells(const SeriesRow& row, const std::array<bool, kCaseCount>& cases);
