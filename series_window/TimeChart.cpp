#include "TimeChart.h"

#include <QXYSeries>

#include "CaseColours.h"
#include "Utf8Text.h"

TimeChart::TimeChart(QWidget* parent)
    : SeriesChartView(QStringLiteral("Laufzeit je Suche (Median)"), parent) {
    Reset(Spacing::Logarithmic, {true, true, true});
}

void TimeChart::Reset(Spacing spacing, const std::array<bool, kCaseCount>& cases) {
    SeriesChartView::Reset(spacing == Spacing::Logarithmic, QStringLiteral("Laufzeit in µs"),
                           QStringLiteral("%.1f"));
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        measured_[i] = nullptr;
        if (!cases[i]) continue;
        measured_[i] = AddMeasured(Utf8Text(CaseName(c)), CaseColour(c));
    }
}

void TimeChart::AddRows(std::span<const SeriesRow> rows) {
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        if (!measured_[i]) continue;
        QList<QPointF> points;
        for (const SeriesRow& row : rows)
            points.append({static_cast<double>(row.dimension), row.cases[i].medianMicroseconds});
        AddPoints(measured_[i], std::move(points));
    }
    ShowAllPoints();
}
