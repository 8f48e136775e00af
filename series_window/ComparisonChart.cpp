#include "ComparisonChart.h"

#include <QXYSeries>

#include "CaseStyle.h"
#include "ChartTexts.h"
#include "Utf8Text.h"

namespace {

constexpr std::array<const char*, kCaseCount> kExpectedNames = {"erwartet: 1", "erwartet: (N+1)/2",
                                                                "erwartet: N"};

double ExpectedComparisons(SearchCase c, double n) {
    switch (c) {
        case SearchCase::Best:
            return 1;
        case SearchCase::Average:
            return (n + 1) / 2;
        case SearchCase::Worst:
            return n;
    }
    return n;
}

}  // namespace

ComparisonChart::ComparisonChart(QWidget* parent)
    : SeriesChartView(QString::fromUtf8(kComparisonChartTitle), parent) {
    Reset(SeriesSettings());
}

std::unique_ptr<SeriesChartView> ComparisonChart::Blank() const {
    return std::make_unique<ComparisonChart>();
}

void ComparisonChart::MakeLines(const SeriesSettings& settings) {
    SetValueAxis(QString::fromUtf8(kComparisonAxisTitle), QStringLiteral("%.0f"));
    const bool allEqual = settings.fill == FillKind::SameValue;
    exact_ = nullptr;
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        measured_[i] = expected_[i] = nullptr;
        if (!settings.cases[i]) continue;
        measured_[i] = AddMeasured(c);
        if (c == SearchCase::Average) {
            if (allEqual) DrawOpen(measured_[i]);
            exact_ = AddExpected(QStringLiteral("exakter Mittelwert"), CaseColour(c).darker(130));
            if (allEqual) continue;
        }
        // (N+1)/2, the ideal for distinct values, dotted beside the dashed exact average.
        expected_[i] = AddExpected(QString::fromUtf8(kExpectedNames[i]), CaseColour(c),
                                   c == SearchCase::Average ? Qt::DotLine : Qt::DashLine);
    }
}

void ComparisonChart::DrawRows(std::span<const SeriesRow> rows) {
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        if (!measured_[i]) continue;
        QList<QPointF> measured;
        QList<QPointF> expected;
        for (const SeriesRow& row : rows) {
            const double n = row.dimension;
            measured.append({n, row.cases[i].meanComparisons});
            expected.append({n, ExpectedComparisons(c, n)});
        }
        AddPoints(measured_[i], std::move(measured));
        if (expected_[i]) AddPoints(expected_[i], std::move(expected));
    }
    if (!exact_) return;
    QList<QPointF> exact;
    for (const SeriesRow& row : rows)
        exact.append({static_cast<double>(row.dimension), row.exactAverageComparisons});
    AddPoints(exact_, std::move(exact));
}
