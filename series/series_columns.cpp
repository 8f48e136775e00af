#include "series_columns.h"

#include "german_number.h"

namespace {

constexpr int kMeanDecimals = 2;
constexpr int kMicrosecondDecimals = 3;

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

const CaseFigures& Of(const SeriesRow& row, SearchCase c) { return row.cases[CaseIndex(c)]; }

void AddComparisons(std::vector<SeriesColumn>& columns, SearchCase c, ColumnSet set) {
    if (set == ColumnSet::All) {
        columns.push_back({Comparisons(c, "Minimum"), Figure::Fewest, c, [c](const SeriesRow& row) {
                               return static_cast<double>(Of(row, c).fewestComparisons);
                           }});
    }
    columns.push_back({Comparisons(c, "Mittelwert"), Figure::Mean, c,
                       [c](const SeriesRow& row) { return Of(row, c).meanComparisons; },
                       kMeanDecimals});
    if (set == ColumnSet::All) {
        columns.push_back({Comparisons(c, "Maximum"), Figure::Most, c, [c](const SeriesRow& row) {
                               return static_cast<double>(Of(row, c).mostComparisons);
                           }});
    }
    if (c == SearchCase::Average) {
        columns.push_back({Comparisons(c, "exakt"), Figure::Exact, c,
                           [](const SeriesRow& row) { return row.exactAverageComparisons; },
                           kMeanDecimals});
    }
}

}  // namespace

std::vector<SeriesColumn> SeriesColumns(const std::array<bool, kCaseCount>& cases, ColumnSet set) {
    std::vector<SeriesColumn> columns = {
        {"Dimension", Figure::Dimension, std::nullopt,
         [](const SeriesRow& row) { return static_cast<double>(row.dimension); }}};
    for (const SearchCase c : kAllCases) {
        if (cases[CaseIndex(c)]) AddComparisons(columns, c, set);
    }
    for (const SearchCase c : kAllCases) {
        if (!cases[CaseIndex(c)]) continue;
        columns.push_back({Time(c), Figure::Time, c,
                           [c](const SeriesRow& row) { return Of(row, c).medianMicroseconds; },
                           kMicrosecondDecimals});
    }
    return columns;
}

std::vector<std::string> ColumnHeaders(const std::array<bool, kCaseCount>& cases, ColumnSet set) {
    std::vector<std::string> headers;
    for (const SeriesColumn& column : SeriesColumns(cases, set)) headers.push_back(column.header);
    return headers;
}

std::vector<std::string> RowCells(const SeriesRow& row, const std::array<bool, kCaseCount>& cases,
                                  ColumnSet set) {
    std::vector<std::string> cells;
    for (const SeriesColumn& column : SeriesColumns(cases, set))
        cells.push_back(GermanNumber(column.value(row), column.decimals));
    return cells;
}
