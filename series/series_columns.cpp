#include "series_columns.h"

#include "german_number.h"
#include "workbench.h"

namespace {

constexpr int kMeanDecimals = 2;
constexpr int kMicrosecondDecimals = 3;
constexpr int kNanosecondDecimals = 3;

std::string Comparisons(SearchCase c, std::string_view figure) {
    std::string header = "Vergleiche ";
    header.append(CaseName(c));
    header.append(" (");
    header.append(figure);
    header.append(")");
    return header;
}

std::string Time(SearchCase c) {
    std::string header = "Laufzeit ";
    header.append(CaseName(c));
    header.append(" in µs (Median)");
    return header;
}

}  // namespace

std::vector<std::string> ColumnHeaders(const std::array<bool, kCaseCount>& cases) {
    std::vector<std::string> headers = {"Dimension"};
    for (const SearchCase c : kAllCases) {
        if (!cases[CaseIndex(c)]) continue;
        headers.push_back(Comparisons(c, "Minimum"));
        headers.push_back(Comparisons(c, "Mittelwert"));
        headers.push_back(Comparisons(c, "Maximum"));
    }
    for (const SearchCase c : kAllCases) {
        if (cases[CaseIndex(c)]) headers.push_back(Time(c));
    }
    headers.push_back("ns je Vergleich");
    return headers;
}

std::vector<std::string> RowCells(const SeriesRow& row, const std::array<bool, kCaseCount>& cases) {
    std::vector<std::string> cells = {DecimalText(row.dimension)};
    for (const SearchCase c : kAllCases) {
        if (!cases[CaseIndex(c)]) continue;
        const CaseFigures& figures = row.cases[CaseIndex(c)];
        cells.push_back(std::to_string(figures.fewestComparisons));
        cells.push_back(GermanNumber(figures.meanComparisons, kMeanDecimals));
        cells.push_back(std::to_string(figures.mostComparisons));
    }
    for (const SearchCase c : kAllCases) {
        if (!cases[CaseIndex(c)]) continue;
        cells.push_back(
            GermanNumber(row.cases[CaseIndex(c)].medianMicroseconds, kMicrosecondDecimals));
    }
    cells.push_back(GermanNumber(row.nanosecondsPerComparison, kNanosecondDecimals));
    return cells;
}
