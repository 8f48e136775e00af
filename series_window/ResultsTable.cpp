#include "ResultsTable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "CaseStyle.h"
#include "Utf8Text.h"

namespace {

// A header in short lines, the case above its figure, so that the columns
// stay narrow: "schlechtester\nFall\nVergleiche\n(Mittelwert)"; the search
// above them where the binary search is measured.
QString HeaderText(const SeriesColumn& column, const SeriesTable& measured) {
    if (!column.searchCase) return Utf8Text(column.header);
    QString text = Utf8Text(CaseName(*column.searchCase));
    if (measured.Measured(SearchAlgorithm::Binary))
        text = Utf8Text(AlgorithmName(column.algorithm)) + QLatin1Char(' ') + text;
    text.replace(QLatin1Char(' '), QLatin1Char('\n'));
    switch (column.figure) {
        case Figure::Time:
            return text + QStringLiteral("\nLaufzeit\nµs (Median)");
        case Figure::Exact:
            return text + QStringLiteral("\nVergleiche\n(exakt)");
        default:
            return text + QStringLiteral("\nVergleiche\n(Mittelwert)");
    }
}

QString Range(const CaseFigures& figures) {
    return QStringLiteral("Minimum: ") + QString::number(figures.fewestComparisons) +
           QStringLiteral(", Maximum: ") + QString::number(figures.mostComparisons);
}

}  // namespace

ResultsTable::ResultsTable(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    verticalHeader()->setVisible(false);
    setAccessibleName(QStringLiteral("Messwerte"));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ResultsTable::FollowScrolling);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    baseFont_ = font();
    Reset(measured_);
}

void ResultsTable::Reset(const SeriesTable& measured) {
    measured_.algorithms = measured.algorithms;
    measured_.cases = measured.cases;
    following_ = true;
    setRowCount(0);
    const std::vector<SeriesColumn> columns = SeriesColumns(measured_, ColumnSet::Overview);
    setColumnCount(static_cast<int>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto* header = new QTableWidgetItem(HeaderText(columns[c], measured_));
        if (columns[c].searchCase) header->setIcon(CaseIcon(*columns[c].searchCase));
        setHorizontalHeaderItem(static_cast<int>(c), header);
    }
    resizeColumnsToContents();
}

void ResultsTable::AddRows(std::span<const SeriesRow> rows) {
    const std::vector<SeriesColumn> columns = SeriesColumns(measured_, ColumnSet::Overview);
    for (const SeriesRow& row : rows) {
        const int r = rowCount();
        insertRow(r);
        const std::vector<std::string> cells = RowCells(row, measured_, ColumnSet::Overview);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(Utf8Text(cells[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (columns[c].figure == Figure::Mean)
                item->setToolTip(Range(row.Of(columns[c].algorithm, *columns[c].searchCase)));
            setItem(r, static_cast<int>(c), item);
        }
    }
    resizeColumnsToContents();
    if (!following_) return;
    scrolling_ = true;
    scrollToBottom();
    scrolling_ = false;
}

void ResultsTable::SetScale(double scale) {
    QFont scaled = baseFont_;
    scaled.setPointSizeF(baseFont_.pointSizeF() * scale);
    setFont(scaled);
    horizontalHeader()->setFont(scaled);
    resizeColumnsToContents();
}

void ResultsTable::ShowFirstRow() {
    scrolling_ = true;
    scrollToTop();
    scrolling_ = false;
}

// Ctrl+Tab and Ctrl+Shift+Tab move on as Tab and Shift+Tab do, instead of
// going from cell to cell.
void ResultsTable::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
        const bool back =
            event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        focusNextPrevChild(!back);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// A scroll the table did not make itself ends the following, unless it goes
// back to the newest row.
void ResultsTable::FollowScrolling(int value) {
    if (!scrolling_) following_ = value == verticalScrollBar()->maximum();
}
