#include "series_csv.h"

#include <vector>

#include "series_columns.h"

namespace {

void AppendLine(std::string& text, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ';';
        text += fields[i];
    }
    text += '\n';
}

}  // namespace

std::string CsvText(const SeriesTable& table) {
    std::string text;
    AppendLine(text, ColumnHeaders(table));
    for (const SeriesRow& row : table.rows) AppendLine(text, RowCells(row, table));
    return text;
}
