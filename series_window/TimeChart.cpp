#include "TimeChart.h"

#include <QXYSeries>

#include "ChartTexts.h"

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
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        measured_[i] = nullptr;
        if (settings.cases[i]) measured_[i] = AddMeasured(c);
    }
}

void TimeChart::DrawRows(std::span<const SeriesRow> rows) {
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        if (!measured_[i]) continue;
        QList<QPointF> points;
        for (const SeriesRow& row : rows)
            points.append({static_cast<double>(row.dimension), row.cases[i].medianMicroseconds});
        AddPoints(measured_[i], std::move(points));
    }
}
