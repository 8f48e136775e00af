#pragma once

// The titles of Messreihe's two charts and of their axes, the same in the
// window and in the workbook's charts.
inline constexpr char kComparisonChartTitle[] = "Vergleiche (Mittelwert)";
inline constexpr char kComparisonAxisTitle[] = "Vergleiche";
inline constexpr char kTimeChartTitle[] = "Laufzeit je Suche (Median)";
inline constexpr char kTimeAxisTitle[] = "Laufzeit in µs";
inline constexpr char kDimensionAxisTitle[] = "Dimension N";
