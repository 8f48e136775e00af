#include "ComparisonChart.h"

#include <QXYSeries>

#include "CaseStyle.h"
#include "ChartTexts.h"
#include "Utf8Text.h"
#include "expected_counts.h"

namespace {

constexpr std::array<const char*, kCaseCount> kLinearExpectedNames = {
    "erwartet: 1", "erwartet: (N+1)/2", "erwartet: N"};
constexpr char kBinaryWorstName[] = "erwartet: ⌊log₂ N⌋ + 1";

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
    for (auto& lines : measured_) lines.fill(nullptr);
    for (auto& lines : expected_) lines.fill(nullptr);
    exact_ = nullptr;
    const SeriesTable measured = MeasuredBy(settings);
    if (measured.Measured(SearchAlgorithm::Linear)) MakeLinearLines(settings, measured);
    if (measured.Measured(SearchAlgorithm::Binary)) MakeBinaryLines(settings, measured);
}

void ComparisonChart::MakeLinearLines(const SeriesSettings& settings, const SeriesTable& measured) {
    constexpr SearchAlgorithm kLinear = SearchAlgorithm::Linear;
    const bool allEqual = settings.fill == FillKind::SameValue;
    auto& lines = measured_[AlgorithmIndex(kLinear)];
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        if (!settings.cases[i]) continue;
        lines[i] = AddMeasured(c, Utf8Text(MeasuredName(measured, kLinear, c)));
        if (c == SearchCase::Average) {
            if (allEqual) DrawOpen(lines[i]);
            exact_ = AddExpected(Utf8Text(LineName(measured, kLinear, "exakter Mittelwert")),
                                 CaseColour(c).darker(130));
            if (allEqual) continue;
        }
        // (N+1)/2, the ideal for distinct values, dotted beside the dashed exact average.
        expected_[AlgorithmIndex(kLinear)][i] =
            AddExpected(QString::fromUtf8(kLinearExpectedNames[i]), CaseColour(c),
                        c == SearchCase::Average ? Qt::DotLine : Qt::DashLine);
    }
}

// The binary search's expected lines: 1 where the linear search has not
// drawn it, and ⌊log₂ N⌋ + 1, dash-dotted to tell it from N.
void ComparisonChart::MakeBinaryLines(const SeriesSettings& settings, const SeriesTable& measured) {
    constexpr SearchAlgorithm kBinary = SearchAlgorithm::Binary;
    auto& lines = measured_[AlgorithmIndex(kBinary)];
    auto& expected = expected_[AlgorithmIndex(kBinary)];
    const bool linearBest = Expected(SearchAlgorithm::Linear, SearchCase::Best) != nullptr;
    for (const SearchCase c : kAllCases) {
        const std::size_t i = CaseIndex(c);
        if (!settings.cases[i]) continue;
        lines[i] = AddMeasured(c, Utf8Text(MeasuredName(measured, kBinary, c)));
        DrawOpen(lines[i]);
        if (c == SearchCase::Best && !linearBest) {
            expected[i] = AddExpected(QString::fromUtf8(kLinearExpectedNames[i]), CaseColour(c));
        } else if (c == SearchCase::Worst) {
            expected[i] =
                AddExpected(QString::fromUtf8(kBinaryWorstName), CaseColour(c), Qt::DashDotLine);
        }
    }
}

void ComparisonChart::DrawRows(std::span<const SeriesRow> rows) {
    for (const SearchAlgorithm a : kAllAlgorithms) {
        for (const SearchCase c : kAllCases) {
            AddFigure(Measured(a, c), rows,
                      [a, c](const SeriesRow& row) { return row.Of(a, c).meanComparisons; });
            AddFigure(Expected(a, c), rows, [a, c](const SeriesRow& row) {
                return ExpectedComparisons(a, c, row.dimension);
            });
        }
    }
    AddFigure(exact_, rows,
              [](const SeriesRow& row) { return row.ExactAverage(SearchAlgorithm::Linear); });
}
