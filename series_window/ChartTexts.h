#pragma once

#include <string>

#include "series.h"

// The titles of Messreihe's two charts and of their axes, and the names of
// their measured lines, the same in the window and in the workbook's charts.
inline constexpr char kComparisonChartTitle[] = "Vergleiche (Mittelwert)";
inline constexpr char kComparisonAxisTitle[] = "Vergleiche";
inline constexpr char kTimeChartTitle[] = "Laufzeit je Suche (Median)";
inline constexpr char kTimeAxisTitle[] = "Laufzeit in µs";
inline constexpr char kDimensionAxisTitle[] = "Dimension N";

// A line of a search's figures in a chart's legend, in UTF-8: the case's
// name, "bester Fall", where only the linear search is measured; otherwise
// with the search's after it, short, so that the legend of both searches
// keeps to a few lines: "bester Fall (binär)". So for any other figure of
// the search: "exakter Mittelwert (linear)".
std::string LineName(const SeriesTable& measured, SearchAlgorithm a, std::string_view figure);
std::string MeasuredName(const SeriesTable& measured, SearchAlgorithm a, SearchCase c);
