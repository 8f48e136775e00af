#include "TimeChart.h"

#include <QXYSeries>

#include "ChartTexts.h"

TimeChart::TimeChart(QWidget* parent)
    : SeriesChartView(QString::fromUtf8(kTimeChartTitle), parent) {
    Reset(SeriesSettings());
}

std::unique_ptr<SeriesChartView> TimeChart::Blank() const { return std::make_unique<TimeChart>(); }

void TimeChart::MakeLines(const SeriesSettings& settings) {
    SetValueAxis(QString::fromUtf8(kTimeAxisTitle), QStringLiteral("%.1f"));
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
