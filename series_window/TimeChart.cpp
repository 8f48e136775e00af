#include "TimeChart.h"

#include <QXYSeries>

#include "ChartTexts.h"
#include "Utf8Text.h"

TimeChart::TimeChart(QWidget* parent)
    : SeriesChartView(QString::fromUtf8(kTimeChartTitle), parent) {
    Reset(SeriesSettings());
}

std::unique_ptr<SeriesChartView> TimeChart::Blank() const { return std::make_unique<TimeChart>(); }

void TimeChart::MakeLines(const SeriesSettings& settings) {
    // As many digits as a tick needs: the best case takes a few nanoseconds,
    // a slow machine's worst case milliseconds, and up to a million
    // microseconds the ticks read as plain numbers, not as powers of ten.
    SetValueAxis(QString::fromUtf8(kTimeAxisTitle), QStringLiteral("%.6g"));
    const SeriesTable measured = MeasuredBy(settings);
    for (const SearchAlgorithm a : kAllAlgorithms) {
        for (const SearchCase c : kAllCases) {
            QXYSeries*& line = measured_[AlgorithmIndex(a)][CaseIndex(c)];
            line = nullptr;
            if (!measured.Measured(a) || !measured.Measured(c)) continue;
            line = AddMeasured(c, Utf8Text(MeasuredName(measured, a, c)));
            if (a == SearchAlgorithm::Binary) DrawOpen(line);
        }
    }
}

void TimeChart::DrawRows(std::span<const SeriesRow> rows) {
    for (const SearchAlgorithm a : kAllAlgorithms) {
        for (const SearchCase c : kAllCases) {
            AddFigure(Measured(a, c), rows,
                      [a, c](const SeriesRow& row) { return row.Of(a, c).medianMicroseconds; });
        }
    }
}
