#pragma once

#include <QString>

#include "series.h"

// The German lines under the progress bar.
QString ReadyText();
QString RunningText(const SeriesProgress& progress, double elapsedSeconds);
// The end of a series; askedSteps is the number of steps the settings asked
// for, which steps of equal rounded dimension make more than the table has.
QString FinishedText(const SeriesTable& table, std::int32_t askedSteps, double elapsedSeconds);
QString StoppedText(const SeriesTable& table);
QString SavedText(const QString& csvPath);

// The decimals of the clock's cost and of the time per comparison.
inline constexpr int kTimingDecimals = 3;
// The names of what the times rest on, in the window's lines and beside the
// numbers in the workbook.
inline constexpr char kClockCostName[] = "Messaufwand je Messung";
inline constexpr char kClockResolutionName[] = "Auflösung der Uhr";
// What the workbook writes beside the clock's cost, which the times have
// subtracted, and beside its resolution, both in µs.
inline constexpr char kClockCostNote[] = " in µs, abgezogen";
inline constexpr char kMicrosecondsNote[] = " in µs";

// The name of the time per comparison, the linear search's, in UTF-8: it
// names its search where the binary search is measured.
std::string SlopeName(const SeriesTable& table);

// What the times of a finished series rest on: the clock's own cost that
// every time has subtracted and the clock's resolution, and the time per
// comparison fitted to the worst case.
QString TimingText(const SeriesTable& table);
