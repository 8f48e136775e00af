#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "search_algorithm.h"
#include "search_case.h"
#include "series_table.h"

// Which columns a table shows: all of them, as the CSV file and the workbook
// hold them, or the overview that the window shows, without the fewest and
// most comparisons.
enum class ColumnSet { All, Overview };

// What a column holds.
enum class Figure { Dimension, Fewest, Mean, Most, Exact, Time };

// One column of a series' table: its header, what it holds, the search and
// the case it belongs to (none for the dimension), and its figure of a row
// with the decimals it is written with.
struct SeriesColumn {
    std::string header;
    Figure figure = Figure::Dimension;
    std::optional<SearchCase> searchCase;
    std::function<double(const SeriesRow&)> value;
    int decimals = 0;
    SearchAlgorithm algorithm = SearchAlgorithm::Linear;
};

// The columns: the dimension; for each measured search the fewest, mean and
// most comparisons of each measured case, for the average case also the
// exact average over all positions of the array as filled; then for each
// measured search the median time of each measured case in microseconds.
// Where only the linear search is measured the headers do not name it;
// otherwise each begins with its search's name: "Binäre Suche: Vergleiche
// bester Fall (Minimum)".
std::vector<SeriesColumn> SeriesColumns(const SeriesTable& table, ColumnSet set = ColumnSet::All);

std::vector<std::string> ColumnHeaders(const SeriesTable& table, ColumnSet set = ColumnSet::All);

// The cells of one row under those headers, numbers in German form.
std::vector<std::string> RowCells(const SeriesRow& row, const SeriesTable& table,
                                  ColumnSet set = ColumnSet::All);
