#include "series_columns.h"

#include "german_number.h"

namespace {

constexpr int kMeanDecimals = 2;
constexpr int kMicrosecondDecimals = 3;

// The headers of a search's columns, which name it where another search may
// be measured beside it.
class Headers {
public:
    Headers(const SeriesTable& table, SearchAlgorithm a)
        : prefix_(table.Measured(SearchAlgorithm::Binary) ? std::string(AlgorithmName(a)) + ": "
                                                          : std::string()) {}

    std::string Comparisons(SearchCase c, std::string_view figure) const {
        std::string header = prefix_ + "Vergleiche ";
        header.append(CaseName(c));
        header.append(" (");
        header.append(figure);
        header.append(")");
        return header;
    }

    std::string Time(SearchCase c) const {
        std::string header = prefix_ + "Laufzeit ";
        header.append(CaseName(c));
        header.append(" in µs (Median)");
        return header;
    }

private:
    std::string prefix_;
};

void AddComparisons(std::vector<SeriesColumn>& columns, const Headers& headers, SearchAlgorithm a,
                    SearchCase c, ColumnSet set) {
    if (set == ColumnSet::All) {
        columns.push_back({headers.Comparisons(c, "Minimum"), Figure::Fewest, c,
                           [a, c](const SeriesRow& row) {
                               return static_cast<double>(row.Of(a, c).fewestComparisons);
                           },
                           0, a});
    }
    columns.push_back({headers.Comparisons(c, "Mittelwert"), Figure::Mean, c,
                       [a, c](const SeriesRow& row) { return row.Of(a, c).meanComparisons; },
                       kMeanDecimals, a});
    if (set == ColumnSet::All) {
        columns.push_back({headers.Comparisons(c, "Maximum"), Figure::Most, c,
                           [a, c](const SeriesRow& row) {
                               return static_cast<double>(row.Of(a, c).mostComparisons);
                           },
                           0, a});
    }
    if (c == SearchCase::Average) {
        columns.push_back({headers.Comparisons(c, "exakt"), Figure::Exact, c,
                           [a](const SeriesRow& row) { return row.ExactAverage(a); }, kMeanDecimals,
                           a});
    }
}

}  // namespace

std::vector<SeriesColumn> SeriesColumns(const SeriesTable& table, ColumnSet set) {
    std::vector<SeriesColumn> columns = {
        {"Dimension", Figure::Dimension, std::nullopt,
         [](const SeriesRow& row) { return static_cast<double>(row.dimension); }}};
    for (const SearchAlgorithm a : kAllAlgorithms) {
        if (!table.Measured(a)) continue;
        const Headers headers(table, a);
        for (const SearchCase c : kAllCases) {
            if (table.Measured(c)) AddComparisons(columns, headers, a, c, set);
        }
    }
    for (const SearchAlgorithm a : kAllAlgorithms) {
        if (!table.Measured(a)) continue;
        const Headers headers(table, a);
        for (const SearchCase c : kAllCases) {
            if (!table.Measured(c)) continue;
            columns.push_back(
                {headers.Time(c), Figure::Time, c,
                 [a, c](const SeriesRow& row) { return row.Of(a, c).medianMicroseconds; },
                 kMicrosecondDecimals, a});
        }
    }
    return columns;
}

std::vector<std::string> ColumnHeaders(const SeriesTable& table, ColumnSet set) {
    std::vector<std::string> headers;
    for (const SeriesColumn& column : SeriesColumns(table, set)) headers.push_back(column.header);
    return headers;
}

std::vector<std::string> RowCells(const SeriesRow& row, const SeriesTable& table, ColumnSet set) {
    std::vector<std::string> cells;
    for (const SeriesColumn& column : SeriesColumns(table, set))
        cells.push_back(GermanNumber(column.value(row), column.decimals));
    return cells;
}
