#include "ResultsTable.h"

#include <QHeaderView>

#include "Utf8Text.h"

namespace {

// A header over two lines, the figure's kind below the case, so that the
// columns stay narrow.
QString HeaderText(const std::string& header) {
    QString text = Utf8Text(header);
    text.replace(QStringLiteral(" Fall "), QStringLiteral(" Fall\n"));
    return text;
}

}  // namespace

ResultsTable::ResultsTable(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setVisible(false);
    setAccessibleName(QStringLiteral("Messwerte"));
    Reset(cases_);
}

void ResultsTable::Reset(const std::array<bool, kCaseCount>& cases) {
    cases_ = cases;
    setRowCount(0);
    const std::vector<std::string> headers = ColumnHeaders(cases);
    setColumnCount(static_cast<int>(headers.size()));
    QStringList labels;
    for (const std::string& header : headers) labels << HeaderText(header);
    setHorizontalHeaderLabels(labels);
    resizeColumnsToContents();
}

void ResultsTable::AddRows(std::span<const SeriesRow> rows) {
    for (const SeriesRow& row : rows) {
        const int r = rowCount();
        insertRow(r);
        const std::vector<std::string> cells = RowCells(row, cases_);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(Utf8Text(cells[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, static_cast<int>(c), item);
        }
    }
    resizeColumnsToContents();
    scrollToBottom();
}
