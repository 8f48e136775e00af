#include "ChartSummary.h"

#include <QStringList>
#include <cmath>
#include <functional>

#include "Utf8Text.h"

namespace {

// How a case's figure grew from the first step to the last, against N.
QString Growth(double first, double last, double firstN, double lastN) {
    if (first <= 0 || firstN <= 0 || lastN <= firstN) return {};
    if (last / first < 1.5) return QStringLiteral(", bleibt etwa gleich");
    const double againstN = (last / first) / (lastN / firstN);
    if (againstN > 1.25) return QStringLiteral(", wächst schneller als N");
    if (againstN >= 0.8) return QStringLiteral(", wächst wie N");
    return QStringLiteral(", wächst langsamer als N");
}

// "Schlechtester Fall", or "Binäre Suche, schlechtester Fall" where the
// binary search is measured.
QString SentenceStart(const SeriesTable& table, SearchAlgorithm a, SearchCase c) {
    QString name = Utf8Text(CaseName(c));
    if (table.Measured(SearchAlgorithm::Binary))
        name = Utf8Text(AlgorithmName(a)) + QStringLiteral(", ") + name;
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

// The first step from a hundredth of the last dimension on: how a figure
// grows against N is read from there, where a scan's fixed cost, large at
// the smallest dimensions, no longer hides the growth.
const SeriesRow& GrowthStart(const SeriesTable& table) {
    for (const SeriesRow& row : table.rows) {
        if (static_cast<double>(row.dimension) * 100 >= table.rows.back().dimension) return row;
    }
    return table.rows.front();
}

// The measured cases of each measured search, worst first, each from its first step's figure to its
// last's; number writes a figure and unit names it.
QString Summary(const SeriesTable& table, const std::function<double(const CaseFigures&)>& figure,
                const std::function<QString(double)>& number,
                const std::function<QString(double)>& unit) {
    if (table.rows.empty()) return QStringLiteral("Noch nichts gemessen.");
    const SeriesRow& first = table.rows.front();
    const SeriesRow& last = table.rows.back();
    const SeriesRow& growthStart = GrowthStart(table);
    QStringList sentences;
    for (const SearchAlgorithm a : kAllAlgorithms) {
        if (!table.Measured(a)) continue;
        for (const SearchCase c : {SearchCase::Worst, SearchCase::Average, SearchCase::Best}) {
            if (!table.Measured(c)) continue;
            const double from = figure(first.Of(a, c));
            const double to = figure(last.Of(a, c));
            if (number(from) == number(to)) {
                sentences << SentenceStart(table, a, c) + QStringLiteral(" immer ") + number(to) +
                                 QLatin1Char(' ') + unit(to) + QLatin1Char('.');
                continue;
            }
            sentences << SentenceStart(table, a, c) + QStringLiteral(" von ") + number(from) +
                             QStringLiteral(" bis ") + number(to) + QLatin1Char(' ') + unit(to) +
                             Growth(figure(growthStart.Of(a, c)), to, growthStart.dimension,
                                    last.dimension) +
                             QLatin1Char('.');
        }
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace

QString ComparisonsSummary(const SeriesTable& table) {
    return Summary(
        table, [](const CaseFigures& f) { return f.meanComparisons; },
        [](double n) { return Utf8Text(DecimalText(static_cast<std::int32_t>(std::lround(n)))); },
        [](double n) {
            return std::lround(n) == 1 ? QStringLiteral("Vergleich") : QStringLiteral("Vergleiche");
        });
}

QString TimesSummary(const SeriesTable& table) {
    return Summary(
        table, [](const CaseFigures& f) { return f.medianMicroseconds; },
        [](double n) { return Utf8Text(GermanNumber(n, 3)); },
        [](double) { return QStringLiteral("Mikrosekunden je Suche"); });
}
